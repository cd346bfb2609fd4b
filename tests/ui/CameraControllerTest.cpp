/*
 * Drives the camera controller frame by frame and checks where the camera goes, how it zooms and
 * when its start and finish events come. The setters record a target, a size or an object to
 * follow; AllowMove lets the controller act on them in later frames. The fixture writes each event
 * with its frame number into journal, so one list shows both order and timing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "ui/CameraController.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Movement = CameraController::CameraMovementType;

// The test world's camera at (0, 0, -10) with a controller, frames of 0.02 s, and a journal of
// the four events with the frame each came in.
class CameraControllerTest : public ::testing::Test {
  protected:
    CameraControllerTest() {
        controller = &t.camera().sceneObject().AddComponent<CameraController>();
        Note(CameraController::OnMoveStarted, "move started");
        Note(CameraController::OnMoveFinished, "move finished");
        Note(CameraController::OnScaleStarted, "scale started");
        Note(CameraController::OnScaleFinished, "scale finished");
    }
    void Note(CameraController::DelAction& event, std::string what) {
        // The text is captured by copy, as the parameter is gone when the event fires.
        tokens.push_back(event.Subscribe(
            [this, what] { journal.push_back(what + " @" + std::to_string(t->time().frameCount())); }));
    }
    Vector3 CameraAt() const { return controller->transform().position(); }

    platform::testing::TestWorld t{0.02f};
    CameraController* controller = nullptr;
    std::vector<platform::Subscription> tokens;
    std::vector<std::string> journal;
};

TEST_F(CameraControllerTest, EasingCoversTwoPercentAFrameAndFinishesWithinATenth) {
    controller->SetTarget(5, 0).AllowMove(true);
    t.Step();
    EXPECT_NEAR(CameraAt().x, 0.1f, 1e-5f);
    // 5 x 0.98^n drops below 0.1 at n = 194.
    t.Step(200);
    EXPECT_THAT(journal, ElementsAre("move started @1", "move finished @194"));
    EXPECT_FALSE(controller->IsCameraInMoveNow());
}

TEST_F(CameraControllerTest, ConstantSpeedLandsExactlyOnTheTarget) {
    controller->SetCameraMovementType(Movement::towards)
        .SetSpeedMove(2)
        .SetTarget(Vector2{0, 1})
        .AllowMove(true);
    // A frame covers 2 x 0.02 = 0.04. After 23 frames 0.08 is left, under the 0.1 that counts as
    // arrived, so the finish is announced; the camera still goes on and is exactly there after 25
    // frames.
    t.StepSeconds(0.5f);
    EXPECT_EQ(CameraAt(), (Vector3{0, 1, -10}));
    EXPECT_THAT(journal, ElementsAre("move started @1", "move finished @23"));
}

// Permission to move raises nothing while there is no way to go: ten idle frames pass, and the new
// target starts the move in frame 11.
TEST_F(CameraControllerTest, ACameraAtItsTargetWaitsForANewOne) {
    controller->AllowMove(true);
    t.Step(10);
    EXPECT_THAT(journal, IsEmpty());
    t.Create("Swing", {-5, 0, 0});
    controller->SetTarget(std::string("Swing"));
    t.Step();
    EXPECT_THAT(journal, ElementsAre("move started @11"));
}

TEST_F(CameraControllerTest, NothingMovesUntilMovingIsAllowed) {
    controller->SetTarget(3, 3).SetScale(9);
    t.Step(20);
    EXPECT_EQ(CameraAt(), (Vector3{0, 0, -10}));
    EXPECT_EQ(t.camera().orthographicSize, 5.0f);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(CameraControllerTest, FollowingWithAnOffsetNeverCountsAsArrived) {
    auto& kite = t.Create("Kite", {2, 0, 0});
    controller->SetFollow(kite.transform(), 1.0f).SetSpeedMove(10).AllowMove(true);
    t.Step(300);
    // The camera settles at the kite's height 0 plus the offset 1, yet no finish is announced.
    EXPECT_NEAR(CameraAt().y, 1.0f, 1e-3f);
    EXPECT_THAT(journal, ElementsAre("move started @1"));
}

// The camera freezes where it is and at the size it has: it neither moves nor zooms on.
TEST_F(CameraControllerTest, AFollowedObjectThatIsDestroyedEndsTheFollowWhereTheCameraIs) {
    auto& kite = t.Create("Kite", {4, 0, 0});
    controller->SetFollow(std::string("Kite")).SetScale(8).AllowMove(true);
    t.Step(10);
    t->DestroyImmediate(kite);
    t.Step();
    const Vector3 frozen = CameraAt();
    const float size = t.camera().orthographicSize;
    // The size has left 5 but is well short of 8, so the freeze catches the zoom midway.
    EXPECT_GT(size, 5.1f);
    EXPECT_LT(size, 7.0f);
    t.Step(10);
    EXPECT_EQ(CameraAt(), frozen);
    EXPECT_EQ(t.camera().orthographicSize, size);
    EXPECT_FALSE(controller->needFollow);
    EXPECT_THAT(journal, ElementsAre("move started @1", "scale started @1", "move finished @11",
                                     "scale finished @11"));
    // With nothing followed, stopping the follow changes nothing.
    controller->SetTarget(1, 1);
    controller->StopFollow();
    EXPECT_EQ(controller->posTarget, (Vector2{1, 1}));
}

// The target becomes the object's own place (4, 2), without the offset, and the kite's later move
// no longer matters. The tolerance of 0.1 is the distance at which a move counts as finished.
TEST_F(CameraControllerTest, StopFollowFixesTheTargetWhereTheObjectIs) {
    auto& kite = t.Create("Kite", {4, 2, 0});
    controller->SetFollow(kite.transform(), Vector2{1, 1}).AllowMove(true);
    t.Step();
    controller->StopFollow();
    kite.transform().SetPosition({-4, -4, 0});
    t.Step(400);
    EXPECT_NEAR(CameraAt().x, 4.0f, 0.1f);
    EXPECT_NEAR(CameraAt().y, 2.0f, 0.1f);
}

// A change of 0.05 is below the 0.1 that raises events, though the size still creeps towards it.
// The second zoom starts in frame 51, so its 115th frame is frame 165.
TEST_F(CameraControllerTest, SmallZoomsRaiseNothingLargeOnesStartAndFinish) {
    controller->SetScale(5.05f).AllowMove(true);
    t.Step(50);
    EXPECT_THAT(journal, IsEmpty());
    controller->SetScale(6.05f).SetSpeedScale(1);
    t.Step(200);
    // The 1.02 still to go, times 0.98^n, is at most 0.1 from n = 115.
    EXPECT_THAT(journal, ElementsAre("scale started @51", "scale finished @165"));
}

// A name that is not found must leave the target and the follow as they were. The first expected
// line comes from adding the controller in the fixture.
TEST_F(CameraControllerTest, UnknownNamesAreReportedAndChangeNothing) {
    controller->SetTarget(2, 2);
    controller->SetTarget(std::string("Nowhere")).SetFollow(std::string("Nobody"));
    EXPECT_EQ(controller->posTarget, (Vector2{2, 2}));
    EXPECT_FALSE(controller->needFollow);
    EXPECT_THAT(t.gameLines(), ElementsAre(CameraController::kAwakeLine, "НЕ НАЙДЕНА ЦЕЛЬ: Nowhere",
                                           CameraController::kNoFollowLine));
}

}  // namespace
}  // namespace game
