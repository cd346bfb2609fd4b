/*
 * Checks which pointer taps select an item and in what order the listeners hear of it. The fixture
 * builds a world with a Swipe and a MouseClickController, and the class-wide and per-item
 * selection events write into the shared list picked, which the tests compare. Tests place their
 * items, step a frame and then play taps at world positions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/MouseAllowedZoneItem.h"
#include "input/MouseClickController.h"
#include "input/MouseClickableItem.h"
#include "input/Swipe.h"
#include "platform/physics/BoxCollider2D.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;
using ::testing::ElementsAre;

class MouseClickTest : public ::testing::Test {
  protected:
    MouseClickTest() {
        t.Make<Swipe>("Swipe");
        t.Make<MouseClickController>("Clicks");
        selections.push_back(MouseClickableItem::OnSSelected.Subscribe(
            [this](MouseClickableItem& i) { picked.push_back("S:" + i.name()); }));
    }
    // Depth comes from the separate z, and at.z is ignored, so two items at the same spot can
    // differ only in their distance from the camera.
    MouseClickableItem& MakeItem(const std::string& name, Vector3 at, float z = 0) {
        platform::SceneObject& o = t.Create(name, {at.x, at.y, z});
        o.AddComponent<platform::BoxCollider2D>();
        auto& item = o.AddComponent<MouseClickableItem>();
        selections.push_back(
            item.OnSelected.Subscribe([this](MouseClickableItem& i) { picked.push_back(i.name()); }));
        return item;
    }
    void MakeZone(Vector3 at) {
        platform::SceneObject& zone = t.Create("Zone", at);
        zone.AddComponent<platform::BoxCollider2D>();
        zone.AddComponent<MouseAllowedZoneItem>();
    }

    platform::testing::TestWorld t;
    std::vector<std::string> picked;
    std::vector<platform::Subscription> selections;
};

TEST_F(MouseClickTest, FastTapSelectsTheItemClassWideFirstAndLogsTheHit) {
    MakeItem("Bow", {1, 1, 0});
    t.Step();
    t.TapAt({1, 1});
    EXPECT_THAT(picked, ElementsAre("S:Bow", "Bow"));
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=red>HIT </color>Bow (MouseClickableItem)"));
}

TEST_F(MouseClickTest, SlowTapOrMovedTapSelectsNothing) {
    MakeItem("Bow", {1, 1, 0});
    t.Step();
    t.PointerDownAt({1, 1});
    t.Step(4);  // 0.4 s: a long tap
    t.PointerUpAt({1, 1});
    t.Step();
    // The second press is held for a single 0.1 s frame, so only the distance moved can keep it
    // from selecting.
    t.PointerDownAt({1, 1});
    t.Step();
    t.PointerUpAt({1.2f, 1});  // 0.2 world units away: no tap at all
    t.Step();
    EXPECT_TRUE(picked.empty());
}

TEST_F(MouseClickTest, OnlyTheFirstReportedItemCountsAndItsZoneRuleDecides) {
    auto& nearer = MakeItem("Nearer", {0, 0, 0}, -1);  // nearer the camera: reported first
    MakeItem("Farther", {0, 0, 0});
    nearer.isUseAllowedZone = true;
    t.Step();
    t.TapAt({0, 0});
    // Farther has no zone rule and lies under the pointer too, yet it is not tried once Nearer is
    // refused.
    EXPECT_TRUE(picked.empty());

    MakeZone({0.4f, 0, 0});
    t.TapAt({0, 0});
    EXPECT_THAT(picked, ElementsAre("S:Nearer", "Nearer"));
}

TEST(MouseClickControllerTest, AllowedZoneNeedsAMarkedCollider) {
    EXPECT_FALSE(MouseClickController::IsInAllowedZone({}));
}

}  // namespace
}  // namespace game
