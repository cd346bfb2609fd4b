/*
 * Steps a wandering Bot2dMovement through a test world and checks where it heads, which way it
 * faces and when it follows again after a collision. MakeArea and MakeWanderer build the scene,
 * and t advances it by 0.05 seconds a step, so expected distances and delays follow from counting
 * steps. The log lines collected by t show how it reports a missing or unusable area.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/Bot2dMovement.h"
#include "platform/math/Mathf.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;

class Bot2dMovementTest : public ::testing::Test {
  protected:
    platform::BoxCollider2D& MakeArea(platform::Vector3 centre, platform::Vector2 size) {
        auto& area = t.Make<platform::BoxCollider2D>("Area", centre);
        area.SetSize(size);
        return area;
    }
    Bot2dMovement& MakeWanderer(platform::Vector3 at, platform::BoxCollider2D* area) {
        auto& w = t.Make<Bot2dMovement>("Butterfly", at);
        w.moveSpeed = 2;
        w.turnSpeed = 5;
        w.areaCollider = area;
        return w;
    }

    platform::testing::TestWorld t{0.05f};
};

TEST_F(Bot2dMovementTest, AWandererFirstHeadsForTheOriginThenOnlyForPointsInsideItsArea) {
    auto& area = MakeArea({3, 1, 0}, {4, 2});
    auto& w = MakeWanderer({-2, 0, 0}, &area);

    t.Step();
    ASSERT_NE(t->FindObject("Target_[Butterfly]"), nullptr);
    EXPECT_EQ(w.trTarget->position(), (platform::Vector3{}));
    // One step of 0.05 seconds at speed 2 is 0.1 units, so x goes from -2 to -1.9.
    EXPECT_NEAR(w.transform().position().x, -2 + 2 * 0.05f, 1e-5f) << "moveSpeed units a second";

    std::vector<bool> inside;
    for (int frame = 0; frame < 400; ++frame) {
        t.Step();
        const platform::Vector3 target = w.trTarget->position();
        // The area covers x from 1 to 5 and y from 0 to 2, so the origin, the first target, lies
        // outside and is left out. The 400 steps make 20 seconds, time enough to reach it and draw
        // new targets.
        if (target != platform::Vector3{}) inside.push_back(area.OverlapPoint({target.x, target.y}));
    }
    ASSERT_FALSE(inside.empty());
    EXPECT_THAT(inside, Each(true));
    EXPECT_TRUE(area.OverlapPoint({w.transform().position().x, w.transform().position().y}))
        << "it ends up wandering inside";
}

TEST_F(Bot2dMovementTest, ItFacesWhereItGoesWithAHeadingAlongUpAsAngleZero) {
    auto& w = MakeWanderer({-5, 0, 0}, nullptr);
    w.turnSpeed = 100;  // turns fully within a frame
    t.Step(2);
    // The way from (-5, 0) to the origin points right, a quarter turn clockwise from up, hence
    // -90; Repeat360 turns that into 270.
    EXPECT_NEAR(w.targetAngle, -90.0f, 1e-3f);
    EXPECT_NEAR(platform::Mathf::Repeat360(w.transform().eulerAngles().z), 270.0f, 0.5f);
}

TEST_F(Bot2dMovementTest, WithoutAnAreaItStopsAtItsTargetAndSaysSoEveryFrame) {
    // Only 0.05 from the origin, less than the 0.1 it could move in a frame: the target counts as
    // reached and the position stays exactly as it was.
    auto& w = MakeWanderer({0.05f, 0, 0}, nullptr);
    t.Step(3);
    EXPECT_EQ(t.gameLines(),
              std::vector<std::string>(3, "<color=black>NEED set collider  - areaCollider</color>"));
    EXPECT_EQ(w.transform().position(), (platform::Vector3{0.05f, 0, 0}));
}

TEST_F(Bot2dMovementTest, ADisabledAreaGivesItsCentreAfterABoundedDrawAndOneErrorLine) {
    auto& area = MakeArea({3, 1, 0}, {4, 2});
    // A disabled collider contains no point, so drawing one could go on forever without a bound;
    // the centre is the fallback.
    area.SetEnabled(false);
    auto& w = MakeWanderer({3, 1, 0}, &area);

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.PointInArea(area), (platform::Vector3{3, 1, 0}));
    t.Step(10);

    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], HasSubstr("holds no point"));
}

TEST_F(Bot2dMovementTest, AfterACollisionEndsItIsToldToFollowAgainIn2sThenEvery5sUntilTheNext) {
    auto& w = MakeWanderer({0, 0, 0}, nullptr);
    t.Step();
    w.play = false;
    // The times add up from here: still off at 1.9 s, on at 2.1 s, off again at 6.9 s and on at
    // 7.2 s, which puts the calls at 2 s and 7 s.
    w.OnCollisionExit2D({});
    t.StepSeconds(1.9f);
    EXPECT_FALSE(w.play);
    t.StepSeconds(0.2f);
    EXPECT_TRUE(w.play);
    w.play = false;
    t.StepSeconds(4.8f);
    EXPECT_FALSE(w.play);
    t.StepSeconds(0.3f);
    EXPECT_TRUE(w.play);

    w.play = false;
    // A new collision sets play at once and cancels the repeating call, so nothing is left
    // pending.
    w.OnCollisionEnter2D({});
    EXPECT_TRUE(w.play);
    EXPECT_FALSE(w.IsInvoking());
}

}  // namespace
}  // namespace game
