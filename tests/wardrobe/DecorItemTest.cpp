/*
 * Moves a wardrobe item between its panel cell and a character's slot and checks its place,
 * parent, scale, flags and the order of its events. Journal writes the item's events into one
 * list, so a test can compare a whole sequence; tests that need other steps first clear the list
 * after them. The flight takes 0.6 s in both directions, 12 frames of 0.05 s, and the waits are
 * chosen from that. Some checks run inside event handlers, because the state at that moment is
 * what listeners depend on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/ChargeableGO.h"
#include "input/MouseClickController.h"
#include "input/MouseClickableItem.h"
#include "input/MouseDrag.h"
#include "input/Swipe.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "support/Expect.h"
#include "support/TestWorld.h"
#include "wardrobe/DecorItem.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
using platform::testing::ExpectNear;
using ::testing::ElementsAre;

// A panel cell holding one item, and a character with a head slot.
class DecorItemTest : public ::testing::Test {
  protected:
    DecorItemTest() : t(0.05f) {
        t.Make<Swipe>("Swipe");
        t.Make<MouseClickController>("Clicks");
        SceneObject& cell = t.Create("Cell", {5, 0, 0});
        SceneObject& hat = t.Create("Hat3", {5, 0, 0}, &cell.transform());  // at the cell's origin
        // Everything is added while the hat is inactive, so its components wake together, with the
        // badge and its price text already below them.
        hat.SetActive(false);
        SceneObject& badge = t.Create("ImageCoin", {}, &hat.transform());
        t.Create("TextPrice", {}, &badge.transform()).AddComponent<platform::TextMesh>();
        hat.AddComponent<platform::BoxCollider2D>();
        hat.AddComponent<MouseDrag>().isDragEnabled = true;
        hat.AddComponent<MouseClickableItem>();
        tag = &hat.AddComponent<ChargeableGO>();
        tag->price = 10;
        item = &hat.AddComponent<DecorItem>();
        item->curDecType = DecType::Head;
        hat.SetActive(true);

        SceneObject& mia = t.Create("Mia", {-3, 0, 0});
        SceneObject& slotObject = t.Create("HeadSlot", {-3, 2, 0}, &mia.transform());
        // A scale unlike the hat's 1 makes the takeover of the slot's scale visible.
        slotObject.transform().SetLocalScale({2, 2, 1});
        slot = &slotObject.AddComponent<ParentPlace>();
        slot->curDecType = DecType::Head;
        // Attached before the first frame; tests that compare the list without clearing it rely on
        // that frame raising none of these events.
        Journal();
        t.Step();  // the drag component stores the resting place
    }

    void Journal() {
        // The handler keeps the pointer and not a copy of the text, which works for string
        // literals as they live as long as the program. Don't pass the text of a temporary string.
        auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
        subs.push_back(item->OnReturnedBackToPanel.Subscribe(note("ReturnedBackToPanel")));
        subs.push_back(item->OnStartMoveFromPanel.Subscribe(note("StartMoveFromPanel")));
        subs.push_back(item->OnStartSetFreeByCharacter.Subscribe(note("StartSetFree")));
        subs.push_back(
            item->OnSetFreeByCharacterCompletedAndReturnedToPanel.Subscribe(note("SetFreeCompleted")));
        subs.push_back(item->OnReturnedBackToPanelAfterFailDrag.Subscribe(note("ReturnedAfterFailDrag")));
        subs.push_back(item->OnTryPurchase.Subscribe(note("TryPurchase")));
        subs.push_back(item->OnMoveToCharacterStarted.Subscribe(
            [this](ParentPlace&) { events.push_back("MoveStarted"); }));
        subs.push_back(item->OnMoveToCharacterCompleted.Subscribe(
            [this](ParentPlace&) { events.push_back("MoveCompleted"); }));
    }
    Vector3 At() const { return item->transform().position(); }
    MouseDrag& drag() const { return *item->mouseDrag; }

    platform::testing::TestWorld t;
    ChargeableGO* tag = nullptr;
    DecorItem* item = nullptr;
    ParentPlace* slot = nullptr;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the subscriptions end before the list they write to
    // and the world are gone.
    std::vector<platform::Subscription> subs;
};

TEST_F(DecorItemTest, PutOnItFliesToTheSlotInSixTenthsAndBecomesItsSibling) {
    item->SetInUseByCharacter(*slot);
    // These flags change in the call itself, before a frame has run, so the item can't be grabbed
    // while it flies.
    EXPECT_TRUE(item->isInUseByCharacter);
    EXPECT_TRUE(item->IsInMoveNow);
    EXPECT_FALSE(drag().isDragEnabled);
    EXPECT_TRUE(drag().IsStay());
    t.StepSeconds(0.3f);
    // The way from (5, 0) to (-3, 2) has its middle at (1, 1).
    ExpectNear(At(), {1, 1, 0});  // halfway, linearly
    t.StepSeconds(0.3f);

    ExpectNear(At(), {-3, 2, 0});
    // The item becomes a child of Mia, not of the slot. It copies the slot's local scale of 2,
    // which as a child of the slot would count twice and give 4.
    EXPECT_EQ(item->transform().parent(), slot->transform().parent());
    ExpectNear(item->transform().localScale(), {2, 2, 1});
    EXPECT_FALSE(item->IsInMoveNow);
    EXPECT_THAT(events, ElementsAre("MoveStarted", "MoveCompleted"));
}

TEST_F(DecorItemTest, TakenOffItFliesBackIntoItsCellAndIsDraggableAgain) {
    item->SetInUseByCharacter(*slot);
    t.StepSeconds(0.6f);
    events.clear();
    std::vector<std::string> flags;
    // The flags are read inside the handler: a listener must find the item landed, free and
    // draggable already, not a frame later.
    subs.push_back(item->OnSetFreeByCharacterCompletedAndReturnedToPanel.Subscribe([&] {
        flags.push_back(std::string(item->IsInMoveNow ? "moving" : "landed") +
                        (item->isInUseByCharacter ? " worn" : " free") +
                        (drag().isDragEnabled ? " draggable" : " fixed") +
                        (drag().IsStay() ? " staying" : " loose"));
    }));

    item->SetFreeByCharacter();
    t.StepSeconds(0.6f);

    // The landing raises two events, and the one for the completed take-off comes before the
    // general return.
    EXPECT_THAT(events, ElementsAre("StartSetFree", "SetFreeCompleted", "ReturnedBackToPanel"));
    EXPECT_THAT(flags, ElementsAre("landed free draggable loose"));
    EXPECT_EQ(item->transform().parent()->sceneObject().name(), "Cell");
    ExpectNear(item->transform().localPosition(), {0, 0, 0});
    ExpectNear(item->transform().localScale(), {1, 1, 1});
}

TEST_F(DecorItemTest, TakenOffMidFlightItTurnsBackWithoutArriving) {
    item->SetInUseByCharacter(*slot);
    t.StepSeconds(0.3f);
    events.clear();
    // The first flight must be dropped at its halfway point (1, 1). If it ran on, MoveCompleted
    // would appear in the list and the item would be pulled on to the slot.
    item->SetFreeByCharacter();
    t.StepSeconds(0.6f);
    EXPECT_THAT(events, ElementsAre("StartSetFree", "SetFreeCompleted", "ReturnedBackToPanel"));
    ExpectNear(At(), {5, 0, 0});
    ExpectNear(item->transform().localScale(), {1, 1, 1});
}

TEST_F(DecorItemTest, DropOnTheSlotRunsTheDropEventsTwiceAndFliesFromTheDropPoint) {
    std::vector<std::string> drops;
    Vector3 dropped;
    // The drop reaches this handler twice, and by the second time the item is worn. The early
    // return keeps it from starting another flight and from overwriting the drop point.
    auto accept = drag().OnTouchUp.Subscribe([&](MouseDrag&, const MouseDrag::Hits&) {
        drops.push_back(item->isInUseByCharacter ? "drop while worn" : "drop");
        if (item->isInUseByCharacter) return;
        dropped = At();
        item->SetInUseByCharacter(*slot);
    });
    t.DragAt({5, 0}, {0, 1}, 4);
    EXPECT_THAT(drops, ElementsAre("drop", "drop while worn"));
    t.StepSeconds(0.25f);  // with the drop frame, half of the flight
    // 0.05 s of the drop frame and 0.25 s make 0.3 s, the middle between drop point and slot; a
    // flight starting from the cell would be at (1, 1) instead. The next 0.3 s complete the way.
    ExpectNear(At(), (dropped + Vector3{-3, 2, 0}) * 0.5f);
    t.StepSeconds(0.3f);
    ExpectNear(At(), {-3, 2, 0});
    // No failed return is listed: putting the item on within the handler keeps the drag from
    // sending it home.
    EXPECT_THAT(events, ElementsAre("StartMoveFromPanel", "MoveStarted", "MoveCompleted"));
}

TEST_F(DecorItemTest, OnlyABoughtItemStartsMovingWhenTapped) {
    t.TapAt({5, 0});
    // Only this event is counted, so others raised by the tap do not matter. A second one would
    // mean that the selection moved an unbought item.
    EXPECT_EQ(std::count(events.begin(), events.end(), "StartMoveFromPanel"),
              1);         // from the press of the tap
    t.StepSeconds(0.7f);  // the press picked the item up; it flies home first
    tag->SetPurchased();
    events.clear();
    t.TapAt({5, 0});
    EXPECT_THAT(events, ElementsAre("StartMoveFromPanel", "StartMoveFromPanel"));  // press, then selection
}

TEST_F(DecorItemTest, TryPurchaseIsAnnouncedWhateverTheWalletDecides) {
    int asked = 0;
    auto wallet = Chargeable::OnTryPurchase.Subscribe([&](Chargeable&) { ++asked; });
    item->TryPurchase();
    tag->SetPurchased();
    item->TryPurchase();
    // Two attempts, one question: a bought item no longer asks the wallet, but still announces the
    // attempt to its own listeners.
    EXPECT_EQ(asked, 1);
    EXPECT_THAT(events, ElementsAre("TryPurchase", "TryPurchase"));
}

TEST_F(DecorItemTest, FailedDragFallsBackHomeAndSaysSo) {
    t.DragAt({5, 0}, {2, -2}, 3);
    t.StepSeconds(0.7f);
    // A failed drag has a return event of its own. ReturnedBackToPanel is not raised here, so a
    // listener to that one alone misses this case.
    EXPECT_THAT(events, ElementsAre("StartMoveFromPanel", "ReturnedAfterFailDrag"));
    ExpectNear(At(), {5, 0, 0});
}

TEST(ParentPlaceTest, TakesItsOrderFromItsFirstActiveSprite) {
    platform::testing::TestWorld t;
    SceneObject& slot = t.Create("Slot");
    slot.SetActive(false);
    SceneObject& hidden = t.Create("Hidden", {}, &slot.transform());
    hidden.AddComponent<platform::SpriteRenderer>().sortingOrder = 3;
    hidden.SetActive(false);
    t.Create("Shown", {}, &slot.transform()).AddComponent<platform::SpriteRenderer>().sortingOrder = 44;
    auto& place = slot.AddComponent<ParentPlace>();
    // The flag is set before activation because the order is read then; no frame is run here. The
    // hidden child comes first with 3 and is passed over for the 44 of the next.
    place.takeOrderFromCurrenSprite = true;
    slot.SetActive(true);
    EXPECT_EQ(place.orderInLayer, 44);
}

}  // namespace
}  // namespace game
