/*
 * Drives the background controller through a simulated world and watches the backgrounds' alpha,
 * their active flags and the camera's drift. Most tests raise ButtonBackground::OnBGSelect with a
 * background number, as a bought button does, then step frames and check the result. The fixture
 * counts finished camera moves, which is how the long runs show that the drift has not stalled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "creative/BackgroundController.h"
#include "creative/ButtonBackground.h"
#include "economy/ChargeableUI.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiButton.h"
#include "support/TestWorld.h"
#include "ui/CameraController.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Three backgrounds under a controller, the first shown at the start; the camera has a
// controller; frames of 0.1 s.
class BackgroundControllerTest : public ::testing::Test {
  protected:
    BackgroundControllerTest() {
        camera = &t.camera().sceneObject().AddComponent<CameraController>();
        SceneObject& root = t.Create("Backgrounds");
        // The tree is built under an inactive root, which is switched on only once the controller
        // has its starting background, so nothing in it is active while half set up.
        root.SetActive(false);
        for (int n = 1; n <= 3; ++n) {
            SceneObject& bg = t.Create("Background (" + std::to_string(n) + ")", {}, &root.transform());
            auto& item = bg.AddComponent<BackgroundItem>();
            // The area's bounds are given the wrong way round on purpose: they still work.
            item.maxLeft = 3.0f * n;
            item.maxRight = -3.0f * n;
            item.maxTop = -1.0f;
            item.maxBottom = 1.0f;
            // Equal limits leave a single possible speed, so tests can compare it exactly. Each
            // background has its own: 0.5, 1.0 and 1.5.
            item.minSpeed = item.maxSpeed = 0.5f * n;
            t.Create("Picture", {}, &bg.transform()).AddComponent<platform::SpriteRenderer>();
            backgrounds.push_back(&item);
        }
        controller = &root.AddComponent<BackgroundController>();
        controller->curBackgroundItem = backgrounds[0];
        root.SetActive(true);
        finished = CameraController::OnMoveFinished.Subscribe([this] { ++drifts; });
    }
    // Takes the number from 1 up, as the select event does, and reads the picture on the child
    // object.
    float AlphaOf(int n) {
        return backgrounds[static_cast<std::size_t>(n - 1)]
            ->GetComponentInChildren<platform::SpriteRenderer>(true)
            ->color.a;
    }
    bool Active(int n) { return backgrounds[static_cast<std::size_t>(n - 1)]->sceneObject().activeSelf(); }
    // Sets the price and the bought flag while the object is still inactive. The number a button
    // picks is given only in its name, such as "BG (3)".
    ButtonBackground& Button(const std::string& name, bool bought) {
        SceneObject& o = t.Create(name);
        o.SetActive(false);
        o.AddComponent<platform::UiButton>();
        auto& button = o.AddComponent<ButtonBackground>();
        auto& lock = o.AddComponent<ChargeableUI>();
        lock.price = 40;
        lock.isPurchasedByDefault = bought;
        o.SetActive(true);
        return button;
    }

    platform::testing::TestWorld t;
    CameraController* camera = nullptr;
    BackgroundController* controller = nullptr;
    std::vector<BackgroundItem*> backgrounds;
    platform::Subscription finished;
    int drifts = 0;
};

TEST_F(BackgroundControllerTest, StartsWithTheSceneBackgroundAndAnEasedDrift) {
    t.Step();
    EXPECT_TRUE(Active(1));
    EXPECT_FALSE(Active(2) || Active(3));
    EXPECT_TRUE(camera->moveAllowed);
    EXPECT_EQ(camera->currentCameraMovementType, CameraController::CameraMovementType::lerp);
    EXPECT_EQ(camera->speedMove, 0.5f);
    // The drift target is not fixed, so only the limits of the first background's area can be
    // checked.
    EXPECT_LE(std::abs(camera->posTarget.x), 3.0f);
    EXPECT_LE(std::abs(camera->posTarget.y), 1.0f);
}

TEST_F(BackgroundControllerTest, TheCameraKeepsDriftingInsideTheAreaOverALongTime) {
    float farthestX = 0;
    float farthestY = 0;
    // 6000 frames of 0.1 s make ten minutes. The position is checked on every frame, so a brief
    // excursion outside the area is caught too.
    for (int frame = 0; frame < 6000; ++frame) {
        t.Step();
        const Vector3 p = camera->transform().position();
        farthestX = std::max(farthestX, std::abs(p.x));
        farthestY = std::max(farthestY, std::abs(p.y));
        ASSERT_EQ(camera->speedMove, 0.5f);
    }
    EXPECT_LE(farthestX, 3.0f);
    EXPECT_LE(farthestY, 1.0f);
    EXPECT_GT(drifts, 20);
    // Still on the move at the end: no drift point ever stalled it.
    const int before = drifts;
    t.StepSeconds(60.0f);
    EXPECT_GT(drifts, before);
}

TEST_F(BackgroundControllerTest, DriftsNeverStallInAnAreaBarelyWiderThanArrival) {
    // Leaves a strip 0.25 wide with no height, where a new target can easily lie very close to the
    // camera. More than five moves must still finish in the last 30 s.
    backgrounds[0]->maxLeft = 0.0f;
    backgrounds[0]->maxRight = 0.25f;
    backgrounds[0]->maxTop = backgrounds[0]->maxBottom = 0.0f;
    backgrounds[0]->minSpeed = backgrounds[0]->maxSpeed = 3.0f;
    t.StepSeconds(120.0f);
    const int before = drifts;
    t.StepSeconds(30.0f);
    EXPECT_GT(drifts, before + 5);
}

TEST_F(BackgroundControllerTest, ANewBackgroundFadesInTheOldOneOutAndTheCameraHeadsForTheCentre) {
    t.StepSeconds(3.0f);
    ButtonBackground::OnBGSelect.Raise(2);
    EXPECT_EQ(camera->posTarget, (platform::Vector2{0, 0}));
    EXPECT_TRUE(Active(2));
    // No frame has been stepped since the event, so the first step of both fades happens within
    // Raise itself: up to 0.12 for the new background and down from 1 to 0.9 for the old.
    EXPECT_FLOAT_EQ(AlphaOf(2), 0.12f);
    EXPECT_FLOAT_EQ(AlphaOf(1), 0.9f);
    EXPECT_EQ(controller->curBackgroundItem, backgrounds[1]);
    // Picked while the first two are still fading, so background 2 has to turn round and fade out
    // although it never became solid.
    ButtonBackground::OnBGSelect.Raise(3);
    t.StepSeconds(2.0f);
    // Backgrounds that have faded out stay active at zero alpha. The exact comparisons below
    // require each fade to end right on its limit.
    EXPECT_TRUE(Active(1) && Active(2) && Active(3));
    EXPECT_EQ(AlphaOf(1), 0.0f);
    EXPECT_EQ(AlphaOf(2), 0.0f);
    EXPECT_EQ(AlphaOf(3), 1.0f);
}

TEST_F(BackgroundControllerTest, TheShownBackgroundOrAnUnknownNumberChangesNothing) {
    t.Step();
    // Taken after the first step, when the drift has a target. Number 1 is already shown and 9 is
    // beyond the three backgrounds; neither may disturb that drift.
    const platform::Vector2 target = camera->posTarget;
    ButtonBackground::OnBGSelect.Raise(1);
    ButtonBackground::OnBGSelect.Raise(9);
    EXPECT_EQ(camera->posTarget, target);
    EXPECT_EQ(AlphaOf(1), 1.0f);
    EXPECT_FALSE(Active(2) || Active(3));
}

TEST_F(BackgroundControllerTest, ABackgroundFadingOutComesBackFromClear) {
    t.Step();
    ButtonBackground::OnBGSelect.Raise(2);
    t.Step(3);
    ButtonBackground::OnBGSelect.Raise(1);
    // By now background 1 has been fading out for several frames. Picking it again starts from
    // zero, giving 0.12, and does not carry on from the alpha it had reached.
    EXPECT_FLOAT_EQ(AlphaOf(1), 0.12f);
    t.StepSeconds(1.0f);
    EXPECT_EQ(AlphaOf(1), 1.0f);
}

TEST_F(BackgroundControllerTest, AtTheCentreAlreadyTheNewDriftStartsAtOnce) {
    // The first background's area is the centre alone: the camera never has to move.
    backgrounds[0]->maxLeft = backgrounds[0]->maxRight = backgrounds[0]->maxTop = backgrounds[0]->maxBottom =
        0;
    t.Step(3);
    ButtonBackground::OnBGSelect.Raise(3);
    t.Step(2);
    // The speed of the third background, 0.5 * 3, proves that its own drift is under way after two
    // frames.
    EXPECT_EQ(camera->speedMove, 1.5f);
    EXPECT_TRUE(camera->IsCameraInMoveNow());
}

TEST_F(BackgroundControllerTest, OnlyABoughtButtonPicksItsBackground) {
    std::vector<int> picked;
    // The token is declared after the vector its callback refers to, so it is destroyed first.
    auto token = ButtonBackground::OnBGSelect.Subscribe([&](int n) { picked.push_back(n); });
    Button("BG (2)", false).OnButton();
    EXPECT_THAT(picked, IsEmpty());
    Button("BG (3)", true).OnButton();
    EXPECT_THAT(picked, ElementsAre(3));
    // The controller listens to the same event, so a press on the button reaches the backgrounds
    // without a frame in between.
    EXPECT_TRUE(Active(3));
}

}  // namespace
}  // namespace game
