/*
 * Follows the look of a wardrobe item as it changes between panel and character: the scale of its
 * two looks, its draw order, its layer and its clipping. The tests trigger changes through taps,
 * drags, DecorItem calls or the class-wide OnClothLoaded event and compare what Seen reads with an
 * expected Look. Order and clipping change at moments of their own, while the looks grow and
 * shrink over some time, so the length of a wait matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WardrobeFixture.h"
#include "input/MouseClickController.h"
#include "input/Swipe.h"
#include "support/Expect.h"

namespace game {
namespace {

using platform::SpriteMaskInteraction;
using platform::Vector3;
using platform::testing::ExpectNear;
using testing::ItemParts;

// One hat in a panel cell to the right, and a character on the left whose head slot draws at 70.
class DecorItemLayerTest : public ::testing::Test {
  protected:
    DecorItemLayerTest() {
        t.Make<Swipe>("Swipe");
        t.Make<MouseClickController>("Clicks");
        cell = &t.Create("Item (1)", {4, 0, 0});
        hat = testing::MakeItem(t, "Hat3", DecType::Head, 0, cell->transform());
        figure = testing::MakeFigure(t, "Mia", {-3, 0, 0}, {DecType::Head});
        slot = figure.character->GetComponentInChildren<ParentPlace>();
        // The shared hat gets its first frame here; one test below skips that frame on purpose for
        // an item of its own.
        t.Step();
    }

    // What a player sees of the item: the looks' sizes, the main sprite's layer and order, and
    // whether it is clipped to the panel.
    struct Look {
        float panelLook, wornLook;
        std::string layer;
        int order;
        bool clipped;
    };
    // A look is shown or hidden by its scale, 1 or 0, so x alone tells which is visible; values
    // between belong to a running change.
    Look Seen(const ItemParts& parts) const {
        return {parts.layer->UITransform->localScale().x, parts.layer->CharacterTransform->localScale().x,
                parts.img->sortingLayerName, parts.img->sortingOrder,
                parts.img->maskInteraction == SpriteMaskInteraction::VisibleInsideMask};
    }
    void ExpectLook(const ItemParts& parts, Look expected, const char* when) const {
        const Look seen = Seen(parts);
        EXPECT_NEAR(seen.panelLook, expected.panelLook, 0.02f) << when;
        EXPECT_NEAR(seen.wornLook, expected.wornLook, 0.02f) << when;
        EXPECT_EQ(seen.layer, expected.layer) << when;
        EXPECT_EQ(seen.order, expected.order) << when;
        EXPECT_EQ(seen.clipped, expected.clipped) << when;
    }

    platform::testing::TestWorld t{0.05f};
    platform::SceneObject* cell = nullptr;
    ItemParts hat;
    testing::FigureParts figure;
    ParentPlace* slot = nullptr;
};

TEST_F(DecorItemLayerTest, RestsInItsPanelLookClippedAtThePanelOrder) {
    ExpectLook(hat, {1, 0, "Default", 1000, true}, "at rest");
    // The back sprite stays 48 below the main one in both states: 952 here, 22 when worn at 70.
    EXPECT_EQ(hat.back->sortingOrder, 1000 - 48);
    EXPECT_EQ(hat.icon->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
}

TEST_F(DecorItemLayerTest, FollowsAPutOnAndATakeOffThroughBothLooks) {
    t.TapAt({4, 0});  // a bought item leaves its panel at the tap
    hat.item->SetInUseByCharacter(*slot);
    // The flight takes 0.6 s, so at 0.2 s the item is still on its way and must already be
    // unclipped, or it would vanish outside the panel's mask.
    t.StepSeconds(0.2f);
    EXPECT_EQ(hat.img->maskInteraction, SpriteMaskInteraction::None);
    EXPECT_EQ(hat.icon->maskInteraction, SpriteMaskInteraction::None);
    t.StepSeconds(1.0f);
    ExpectLook(hat, {0, 1, "Default", 70, false}, "worn");
    EXPECT_EQ(hat.back->sortingOrder, 70 - 48);

    hat.item->SetFreeByCharacter();
    // No time has passed since the call: the order is back at 1000 at once, while the worn look
    // and the missing clip stay for the flight.
    ExpectLook(hat, {0, 1, "Default", 1000, false}, "taken off, flying back");
    // By the landing at 0.6 s the clipping is on again; the looks are given a further second to
    // change over.
    t.StepSeconds(0.6f);
    EXPECT_TRUE(Seen(hat).clipped);
    t.StepSeconds(1.0f);
    ExpectLook(hat, {1, 0, "Default", 1000, true}, "back in the panel");
}

TEST_F(DecorItemLayerTest, AWornItemTappedAgainTakesTheUiLayerAtItsNextOrderChange) {
    hat.item->SetInUseByCharacter(*slot);
    // The item has landed after 0.6 s, so the tap at the slot's position finds it.
    t.StepSeconds(0.7f);
    t.TapAt(slot->transform().position().xy());
    // The tap changes the layer name held by the layer element; the sprite's own layer is read
    // below, after taking off, and is Default then.
    EXPECT_EQ(hat.layer->layerElement->sortLayerName, LayerElement::kUiLayerName);
    EXPECT_FALSE(Seen(hat).clipped);
    hat.item->SetFreeByCharacter();
    EXPECT_EQ(hat.img->sortingLayerName, "Default");
}

TEST_F(DecorItemLayerTest, AFailedDragAndAPurchaseAttemptReturnItToThePanelLook) {
    // Nothing at (0, 3) accepts the hat, so it flies home and the drag counts as failed.
    t.DragAt({4, 0}, {0, 3}, 4);
    t.StepSeconds(2.0f);
    ExpectLook(hat, {1, 0, "Default", 1000, true}, "after the failed drag");
    EXPECT_TRUE(t.log().Contains("<color=red>DecorItem_OnReturnedBackToPanelAfterFailDrag</color>"));

    // Called directly, the handler puts the layer into its leaving state without a drag. The
    // purchase attempt has to bring back clip and order at once, as no frame runs before the
    // checks.
    hat.layer->DecorItem_OnStartMoveFromPanel();
    hat.item->TryPurchase();
    EXPECT_TRUE(Seen(hat).clipped);
    EXPECT_EQ(hat.img->sortingOrder, 1000);
    EXPECT_TRUE(t.log().Contains("<color=red>DecorItem_OnTryPurchase</color>"));
}

TEST_F(DecorItemLayerTest, AnOutfitLoaderReachesOnlyTheLayerOfTheLoadedItem) {
    platform::SceneObject& otherCell = t.Create("Item (2)", {4, 3, 0});
    ItemParts cap = testing::MakeItem(t, "Cap", DecType::Head, 0, otherCell.transform());
    t.Step();
    // The event is static, so the layers of both items hear it and have to compare the loaded item
    // with their own; otherwise Cap would change as well.
    Character::OnClothLoaded.Raise(*figure.character, *hat.item, *slot);
    t.StepSeconds(1.0f);
    ExpectLook(hat, {0, 1, "Default", 70, false}, "loaded");
    ExpectLook(cap, {1, 0, "Default", 1000, true}, "not loaded");
}

TEST_F(DecorItemLayerTest, AnItemDressedByTheLoaderBeforeItsFirstFrameKeepsItsWornLookAfterIt) {
    platform::SceneObject& otherCell = t.Create("Item (2)", {4, 3, 0});
    ItemParts cap = testing::MakeItem(t, "Cap", DecType::Head, 0, otherCell.transform());
    Character::OnClothLoaded.Raise(*figure.character, *cap.item, *slot);  // before any frame of its own
    // What the layer sets up in its first frame must not put back the panel look: the event came
    // earlier and still has the last word.
    t.StepSeconds(1.0f);
    ExpectLook(cap, {0, 1, "Default", 70, false}, "loaded, after its first frame");
}

TEST_F(DecorItemLayerTest, WithoutTheSwitcherOnlyMaskingAndOrderChange) {
    platform::SceneObject& otherCell = t.Create("Item (2)", {4, 3, 0});
    ItemParts plain = testing::MakeItem(t, "Bow", DecType::Head, 0, otherCell.transform());
    // Set before the item's first frame. Both looks start at scale 1, so a switch in either
    // direction would show as a 0. The direct call and the event must leave the scales alone,
    // while order 70 and the missing clip still follow.
    plain.layer->useSwitcher = false;
    plain.layer->UITransform->SetLocalScale({1, 1, 1});
    plain.layer->CharacterTransform->SetLocalScale({1, 1, 1});
    t.Step();
    plain.layer->ShowCharacterTransformWithAnim();
    Character::OnClothLoaded.Raise(*figure.character, *plain.item, *slot);
    t.StepSeconds(1.0f);
    ExpectLook(plain, {1, 1, "Default", 70, false}, "loaded without switcher");
}

}  // namespace
}  // namespace game
