#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"
#include "ui/CameraObserve.h"

namespace game {
namespace {

using platform::Vector2;
using platform::testing::TestWorld;

constexpr float kFrame = 0.05f;

// A picture of the given world size centred at a point, and the observer on the main camera.
class CameraObserveTest : public ::testing::Test {
  protected:
    CameraObserve& Observe(Vector2 pictureSize, Vector2 pictureCentre = {}) {
        picture = &t.Make<platform::SpriteRenderer>("Picture", pictureCentre);
        picture->sprite =
            platform::Sprite::FromSvg("Picture", "<svg xmlns='http://www.w3.org/2000/svg' width='" +
                                                     std::to_string(pictureSize.x * 100) + "' height='" +
                                                     std::to_string(pictureSize.y * 100) + "'/>");
        observer = &t.camera().sceneObject().AddComponent<CameraObserve>();
        observer->Borders = picture;
        return *observer;
    }
    Vector2 CameraAt() { return t.camera().transform().position().xy(); }
    // Viewport fractions to screen pixels.
    static Vector2 Vp(float x, float y) {
        return {x * TestWorld::kScreenWidth, y * TestWorld::kScreenHeight};
    }
    // Presses at one viewport point, moves to another in so many frames, and releases there.
    void Swipe(Vector2 from, Vector2 to, int frames) {
        t.PointerDown(Vp(from.x, from.y));
        t.Step();
        for (int i = 1; i <= frames; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(frames);
            t.PointerMove(Vp(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
            t.Step();
        }
        t.PointerUp(Vp(to.x, to.y));
        t.Step();
    }

    TestWorld t{kFrame};
    platform::SpriteRenderer* picture = nullptr;
    CameraObserve* observer = nullptr;
};

struct BordersCase {
    std::string name;
    float orthographicSize;
    int screenWidth, screenHeight;
    Vector2 pictureSize;
    float margin;
    Vector2 min, max;
};

class CameraObserveBordersTest : public CameraObserveTest,
                                 public ::testing::WithParamInterface<BordersCase> {};

TEST_P(CameraObserveBordersTest, KeepTheViewInsideThePictureLessTheMargins) {
    const BordersCase& c = GetParam();
    t->screen().width = c.screenWidth;
    t->screen().height = c.screenHeight;
    t.camera().orthographicSize = c.orthographicSize;
    CameraObserve& o = Observe(c.pictureSize);
    o.LeftOffset = o.RightOffset = o.UpOffset = o.DownOffset = c.margin;
    t.Step();
    EXPECT_NEAR(o.minBorders().x, c.min.x, 1e-4f);
    EXPECT_NEAR(o.minBorders().y, c.min.y, 1e-4f);
    EXPECT_NEAR(o.maxBorders().x, c.max.x, 1e-4f);
    EXPECT_NEAR(o.maxBorders().y, c.max.y, 1e-4f);
    // From its first frame the camera is inside them; the lower border wins where they cross.
    const float x = 0 < c.min.x ? c.min.x : std::min(0.0f, c.max.x);
    EXPECT_NEAR(CameraAt().x, x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CameraObserveBordersTest,
                         ::testing::Values(
                             // Half view 4.5 x 3 in a 20 x 16 picture.
                             BordersCase{"Wide", 3, 900, 600, {20, 16}, 2, {-3.5f, -3}, {3.5f, 3}},
                             BordersCase{"NoMargin", 3, 900, 600, {20, 16}, 0, {-5.5f, -5}, {5.5f, 5}},
                             // A picture smaller than the view: the lower border is above the upper one.
                             BordersCase{
                                 "Narrow", 5, 800, 600, {10, 10}, 0, {1.6666667f, 0}, {-1.6666667f, 0}}),
                         platform::testing::NamedBy(&BordersCase::name));

TEST_F(CameraObserveTest, ThePointGrabbedStaysUnderTheFingerAndTheCameraStopsAtTheBorder) {
    Observe({40, 20});  // view 13.33 x 10: the camera x may go from -11.33 to 11.33
    t.Step();
    const Vector2 grabbed = t.camera().ScreenToWorldPoint(Vp(0.8f, 0.5f)).xy();
    t.PointerDown(Vp(0.8f, 0.5f));
    t.Step();
    for (int step = 1; step <= 7; ++step) {
        const float x = 0.8f - 0.05f * static_cast<float>(step);
        t.PointerMove(Vp(x, 0.5f));
        t.Step();
        EXPECT_NEAR(t.camera().ScreenToWorldPoint(Vp(x, 0.5f)).x, grabbed.x, 1e-3f);
        EXPECT_TRUE(observer->IsScrollingNow);
    }
    EXPECT_NEAR(CameraAt().x, 0.35f * 13.333333f, 1e-3f);

    t.PointerMove(Vp(-2.0f, 0.5f));  // far past the border
    t.Step();
    EXPECT_FLOAT_EQ(CameraAt().x, 20 - 13.333333f / 2 - 2);
    EXPECT_FLOAT_EQ(t.camera().transform().position().z, -10);
    t.PointerUp(Vp(-2.0f, 0.5f));
    t.Step();
    EXPECT_FALSE(observer->IsScrollingNow);
}

TEST_F(CameraObserveTest, AFingerThatHardlyMovesIsNoPan) {
    Observe({40, 20});
    t.Step();
    t.PointerDown(Vp(0.5f, 0.5f));
    t.Step();
    t.PointerMove(Vp(0.5f, 0.5f) + Vector2{0.4f, 0});  // 0.4 px is 0.0067 world units
    t.Step();
    EXPECT_FALSE(observer->IsScrollingNow);
    EXPECT_EQ(CameraAt(), Vector2(0, 0));
}

// A flick of 0.3 of the view in 0.1 s glides at 6 and slows by the factor every frame until 0.2.
TEST_F(CameraObserveTest, AQuickFlickGlidesAndSlowsDownAndASlowOneDoesNot) {
    Observe({200, 20});
    t.Step();
    Swipe({0.65f, 0.5f}, {0.35f, 0.5f}, 1);  // press, one move, release: 0.1 s
    EXPECT_NEAR(observer->acceleration(), 6.0f, 1e-3f);
    const float afterSwipe = CameraAt().x;

    float speed = 6.0f;
    float expected = afterSwipe;
    int frames = 0;
    while (speed > 0.2f) {
        t.Step();
        expected += speed * kFrame;  // the finger went left, the camera glides right
        speed *= 0.8f;
        ++frames;
        ASSERT_NEAR(CameraAt().x, expected, 1e-3f) << "glide frame " << frames;
    }
    EXPECT_EQ(frames, 16);
    t.Step(5);
    EXPECT_NEAR(CameraAt().x, expected, 1e-6f);
    EXPECT_EQ(CameraAt().y, 0);

    Swipe({0.65f, 0.5f}, {0.35f, 0.5f}, 5);  // the same distance in 0.3 s
    EXPECT_EQ(observer->acceleration(), 0.0f);
    const float afterSlow = CameraAt().x;
    t.Step(3);
    EXPECT_EQ(CameraAt().x, afterSlow);
}

TEST_F(CameraObserveTest, OnlyXScrollNeverMovesTheCameraUpOrDown) {
    Observe({200, 200});
    observer->onlyXScroll = true;
    t.Step();
    Swipe({0.7f, 0.8f}, {0.4f, 0.2f}, 1);
    t.Step(20);
    EXPECT_GT(CameraAt().x, 5.0f);
    EXPECT_EQ(CameraAt().y, 0.0f);
}

TEST_F(CameraObserveTest, APressOnAUiElementDoesNotPan) {
    Observe({40, 20});
    platform::SceneObject& canvas = t.Create("Canvas");
    canvas.AddComponent<platform::Canvas>();
    canvas.AddComponent<platform::GraphicRaycaster>();
    platform::SceneObject& button = t.Create("Button", {}, &canvas.transform());
    button.AddComponent<platform::RectTransform>().sizeDelta = {300, 300};
    button.AddComponent<platform::UiImage>();
    t.Step();
    Swipe({0.5f, 0.5f}, {0.45f, 0.5f}, 3);  // inside the element all the way
    EXPECT_EQ(CameraAt(), Vector2(0, 0));
    Swipe({0.9f, 0.5f}, {0.85f, 0.5f}, 3);  // beside it
    EXPECT_GT(CameraAt().x, 0.1f);
}

TEST_F(CameraObserveTest, AScriptedGlideClosesInOnTheTargetInsideTheBordersUntilATouch) {
    Observe({40, 20});
    platform::SceneObject& star = t.Create("Star", {30, 0});
    observer->SetTarget(&star.transform(), 2.0f).SetScriptMoveDelta(-1, 0);
    t.Step();
    // Each frame covers a tenth of the way left to the goal, the right border.
    const float border = 20 - 13.333333f / 2 - 2;
    EXPECT_NEAR(CameraAt().x, border * 0.1f, 1e-4f);
    t.Step(100);
    EXPECT_NEAR(CameraAt().x, border, 0.001f);
    EXPECT_TRUE(observer->isCameraInMoveByScript);
    t.PointerDown(Vp(0.5f, 0.5f));
    t.Step();
    EXPECT_FALSE(observer->isCameraInMoveByScript);
}

TEST_F(CameraObserveTest, BordersFollowThePictureWhenItMoves) {
    Observe({40, 20});
    t.Step();
    picture->transform().SetPosition({100, 0, 0});
    t.Step();
    EXPECT_NEAR(observer->minBorders().x, 100 - 20 + 13.333333f / 2 + 2, 1e-3f);
    EXPECT_NEAR(CameraAt().x, 0, 1e-6f);  // no press: the camera waits for the next one
}

TEST_F(CameraObserveTest, WithoutAPictureTheCameraIsHeldAfterOneErrorLine) {
    t.camera().sceneObject().AddComponent<CameraObserve>();
    t.Step();
    Swipe({0.8f, 0.5f}, {0.2f, 0.5f}, 1);
    t.Step(5);
    EXPECT_EQ(CameraAt(), Vector2(0, 0));
    EXPECT_THAT(t.engineLines(), ::testing::ElementsAre(::testing::HasSubstr("has no Borders picture")));
}

}  // namespace
}  // namespace game
