/*
 * Plays presses, moves and releases on MouseDrag items and checks both where the items go and
 * which events they raise. MakeItem creates an item with a collider, switches dragging on and
 * hands it to the DragJournal, which keeps class-wide and per-item events in one list so that
 * their order can be compared. Frames last 0.02 s by default, and the expected positions are
 * worked out from that step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/MouseAllowedZoneItem.h"
#include "input/MouseDrag.h"
#include "input/Swipe.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;
using platform::testing::TestWorld;
using ::testing::ElementsAre;

// Writes the drag events of every object into one journal.
class DragJournal {
  public:
    // Class-wide events are followed from construction and get labels starting with S.; the events
    // of one item are added later through Follow. The release events also carry the hits, so they
    // do not fit Watch and are subscribed by hand.
    DragJournal() {
        Watch(MouseDrag::OnSTouchDown, "S.Down");
        Watch(MouseDrag::OnSReturnedBack, "S.Back");
        tokens_.push_back(MouseDrag::OnSTouchUp.Subscribe(
            [this](MouseDrag& d, const MouseDrag::Hits&) { events.push_back("S.Up:" + d.name()); }));
    }
    void Follow(MouseDrag& d) {
        Watch(d.OnTouchDown, "Down");
        Watch(d.OnReturnedBack, "Back");
        tokens_.push_back(d.OnTouchUp.Subscribe(
            [this](MouseDrag& m, const MouseDrag::Hits&) { events.push_back("Up:" + m.name()); }));
    }
    std::vector<std::string> events;

  private:
    void Watch(MouseDrag::Action& e, const std::string& label) {
        tokens_.push_back(
            e.Subscribe([this, label](MouseDrag& d) { events.push_back(label + ":" + d.name()); }));
    }
    // Declared after events, so the subscriptions are destroyed before the list their callbacks
    // write to.
    std::vector<platform::Subscription> tokens_;
};

class MouseDragTest : public ::testing::Test {
  protected:
    explicit MouseDragTest(float frameSeconds = 0.02f) : t(frameSeconds) { t.Make<Swipe>("Swipe"); }

    MouseDrag& MakeItem(const std::string& name, Vector3 at, platform::Transform* parent = nullptr) {
        platform::SceneObject& o = t.Create(name, at, parent);
        o.AddComponent<platform::BoxCollider2D>();
        auto& drag = o.AddComponent<MouseDrag>();
        drag.isDragEnabled = true;
        journal.Follow(drag);
        return drag;
    }
    Vector2 At(const MouseDrag& d) { return d.transform().position().xy(); }

    TestWorld t;
    DragJournal journal;
};

TEST_F(MouseDragTest, DraggedItemKeepsItsGrabOffsetThenSettlesLeftOfTheFinger) {
    auto& hat = MakeItem("Hat", {1, 1, 0});
    t.Step();
    t.PointerDownAt({1.25f, 1.0f});  // grabbed a quarter unit right of its centre
    t.Step();
    EXPECT_TRUE(hat.IsDragNow());
    EXPECT_THAT(journal.events, ElementsAre("S.Down:Hat", "Down:Hat"));

    // The press frame already takes a drag step: the offset moves a fifth of the way
    // (0.02 s x 10) from (-0.25, 0) toward (-1, 0), and a fifth of the rest in the next frame.
    EXPECT_NEAR(At(hat).x, 1.25f - 0.4f, 1e-4f);
    t.PointerMoveAt({3, 2});
    t.Step();
    EXPECT_NEAR(At(hat).x, 3 - 0.52f, 1e-4f);
    EXPECT_NEAR(At(hat).y, 2, 1e-4f);
    // Each frame leaves 0.8 of the distance to the final offset, so after a hundred the item rests
    // one unit left of the finger: 3 - 1 = 2.
    t.Step(100);
    EXPECT_NEAR(At(hat).x, 2, 1e-3f);
    EXPECT_EQ(hat.transform().position().z, 0.0f);
}

TEST_F(MouseDragTest, ReleasedItemTravelsHomeAndLandsOnTheMarkerWithinSixTenths) {
    auto& hat = MakeItem("Hat", {1, 1, 0});
    t.Step();
    t.DragAt({1, 1}, {4, -2}, 5);
    ASSERT_FALSE(hat.IsDragNow());
    ASSERT_TRUE(hat.IsBack());
    journal.events.clear();

    // Step k covers k/30 of the remaining way (0.02 s of 0.6 s), so the thirtieth covers all of
    // it: one step came with the release and 0.58 s adds the other 29.
    t.StepSeconds(0.58f);  // the release frame already took one step home
    EXPECT_EQ(At(hat), (Vector2{1, 1}));
    EXPECT_EQ(hat.GetDefaultPosition()->sceneObject().name(), "_DefPos_[Hat]");
    EXPECT_THAT(journal.events, ElementsAre("S.Back:Hat", "Back:Hat"));
    t.Step(10);
    EXPECT_EQ(journal.events.size(), 2u);
}

TEST_F(MouseDragTest, HomewardTravelClosesTheGapAtThePaceOfSixTenths) {
    auto& hat = MakeItem("Hat", {1, 1, 0});
    t.Step();
    t.DragAt({1, 1}, {4, -2}, 5);  // the release frame is the first step home
    const auto gap = [&] { return Vector2::Distance(At(hat), {1, 1}); };
    const float afterFirst = gap();
    // Step k moves k x 0.02 s / 0.6 s of the way that is left.
    t.Step(2);
    // Steps 2 and 3 leave 28/30 and 27/30 of the gap, together 0.84 of what was there after the
    // first.
    EXPECT_NEAR(gap() / afterFirst, (1 - 2 / 30.0f) * (1 - 3 / 30.0f), 1e-4f);
    EXPECT_TRUE(hat.IsBack());
}

TEST_F(MouseDragTest, AcceptingListenerKeepsTheItemWhereItWasDropped) {
    auto& hat = MakeItem("Hat", {1, 1, 0});
    int stays = 0;
    // Switching off with true as the second argument releases the item again and so calls this
    // listener from inside itself; isDragEnabled is already false by then, and the check ends the
    // recursion.
    auto accept = hat.OnTouchUp.Subscribe([&](MouseDrag& d, const MouseDrag::Hits&) {
        if (!d.isDragEnabled) return;  // the nested release below
        d.SetEnableDisableDrag(false, true).SetStay(true);
    });
    auto stay = MouseDrag::OnSStay.Subscribe([&](MouseDrag&) { ++stays; });
    t.Step();
    t.DragAt({1, 1}, {4, -2}, 5);
    const Vector2 dropped = At(hat);
    t.Step(5);
    EXPECT_EQ(At(hat), dropped);
    EXPECT_FALSE(hat.IsBack());
    // One stay for the release frame and one for each of the five frames after it.
    EXPECT_EQ(stays, 6);
    // The listener's own release runs inside the outer one, after the outer class-wide event.
    EXPECT_THAT(journal.events,
                ElementsAre("S.Down:Hat", "Down:Hat", "S.Up:Hat", "Up:Hat", "S.Up:Hat", "Up:Hat"));
}

TEST_F(MouseDragTest, OverlappingItemsBothHearThePressButOnlyOneFollows) {
    auto& first = MakeItem("First", {0, 0, 0});
    auto& second = MakeItem("Second", {0.2f, 0, 0});
    t.Step();
    t.PointerDownAt({0.1f, 0});
    t.Step();
    t.PointerMoveAt({2, 2});
    t.Step();
    EXPECT_THAT(journal.events, ElementsAre("S.Down:First", "Down:First", "S.Down:Second", "Down:Second"));
    EXPECT_TRUE(first.IsDragNow());
    EXPECT_FALSE(second.IsDragNow());
    EXPECT_EQ(At(second), (Vector2{0.2f, 0}));
}

TEST_F(MouseDragTest, SwitchedOffItemIgnoresPressesUntilSwitchedOn) {
    auto& hat = MakeItem("Hat", {0, 0, 0});
    hat.isDragEnabled = false;
    t.Step();
    t.TapAt({0, 0});
    EXPECT_TRUE(journal.events.empty());
    hat.SetEnableDisableDrag(true, false);
    t.PointerDownAt({0, 0});
    t.Step();
    EXPECT_TRUE(hat.IsDragNow());
}

TEST_F(MouseDragTest, SwitchingOffAnIdleItemReleasesItWithEvents) {
    auto& hat = MakeItem("Hat", {0, 0, 0});
    t.Step();
    hat.SetEnableDisableDrag(false, true);
    EXPECT_THAT(journal.events, ElementsAre("S.Up:Hat", "Up:Hat"));
    EXPECT_TRUE(hat.IsBack());
    EXPECT_FALSE(MouseDrag::curSelected);
}

TEST_F(MouseDragTest, HorizontalStartOnlyFromASidewaysSwipeOverTheItem) {
    auto& shoe = MakeItem("Shoe", {0, 0, 0});
    shoe.onlyHorizontalStart = true;
    // The pointer has to stay over the item while it swipes: at about 60 pixels to a unit, 30
    // pixels are half a unit, well inside the 1.5 units the box reaches from its centre.
    shoe.GetComponent<platform::BoxCollider2D>()->SetSize({3, 3});
    t.Step();
    const Vector2 press = t.ToScreen({0, 0});
    t.PointerDown(press);
    t.Step();
    EXPECT_FALSE(shoe.IsDragNow());
    t.PointerMove({press.x, press.y + 30});  // straight up: a vertical swipe, or nothing
    t.Step();
    t.PointerUp({press.x, press.y + 30});
    t.Step();
    EXPECT_FALSE(shoe.IsDragNow());

    t.PointerDown(press);
    t.Step();
    t.PointerMove({press.x + 20, press.y});
    t.Step();
    EXPECT_TRUE(shoe.IsDragNow());
}

TEST_F(MouseDragTest, AllowedZoneMustLieUnderThePointer) {
    auto& hat = MakeItem("Hat", {0, 0, 0});
    hat.isUseAllowedZone = true;
    platform::SceneObject& zone = t.Create("Zone", {2, 0, 0});
    // The zone spans x from 0 to 4, so its left edge runs through the middle of the hat: -0.3 is
    // on the hat but outside the zone, 0.3 is inside both.
    zone.AddComponent<platform::BoxCollider2D>().SetSize({4, 4});
    zone.AddComponent<MouseAllowedZoneItem>();
    t.Step();
    t.PointerDownAt({-0.3f, 0});  // on the hat, outside the zone
    t.Step();
    EXPECT_TRUE(journal.events.empty());
    t.PointerUpAt({-0.3f, 0});
    t.Step();
    t.PointerDownAt({0.3f, 0});
    t.Step();
    EXPECT_TRUE(hat.IsDragNow());
}

TEST_F(MouseDragTest, DisablingAnyItemClearsTheSelectionButTheHolderFollowsOn) {
    auto& hat = MakeItem("Hat", {0, 0, 0});
    auto& other = MakeItem("Other", {5, 0, 0});
    t.Step();
    t.PointerDownAt({0, 0});
    t.Step();
    other.SetEnabled(false);
    // curSelected is shared by the whole class, so disabling an item that was never touched clears
    // it; the held item does not need it in order to follow.
    EXPECT_FALSE(MouseDrag::curSelected);
    t.PointerMoveAt({1, 3});
    t.Step();
    EXPECT_NEAR(At(hat).y, 3, 1e-4f);
}

TEST_F(MouseDragTest, HomeMarkerMovesWithThePanel) {
    platform::SceneObject& panel = t.Create("Panel", {0, 0, 0});
    auto& hat = MakeItem("Hat", {1, 0, 0}, &panel.transform());
    t.Step();
    EXPECT_EQ(hat.GetDefaultPosition()->parent(), &panel.transform());
    t.DragAt({1, 0}, {3, 3}, 3);
    panel.transform().SetPosition({-2, 1, 0});
    // The marker is a child of the panel and moves by (-2, 1) with it, from (1, 0) to (-1, 1); 0.7
    // s is longer than the 0.6 s trip.
    t.StepSeconds(0.7f);
    EXPECT_EQ(At(hat), (Vector2{-1, 1}));
}

}  // namespace
}  // namespace game
