/*
 * Checks that the camera's conversions between screen, viewport and world points agree, and which
 * camera the world gives out as its main one. Each conversion case holds one point in all three
 * spaces, and the test compares five conversions with it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

// The test screen is 800 x 600 and the camera sees 10 units from bottom to top, so the view is
// 13.333 units wide and one unit is 60 pixels.
struct ConversionCase {
    // In screen and viewport points z is the distance from the camera: with the camera at -10, a
    // world point at z = 0 has 10.
    Vector3 camera;
    Vector3 screen;
    Vector3 world;
    Vector3 viewport;
};

class CameraConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(CameraConversionTest, ScreenViewportAndWorldAgree) {
    const ConversionCase c = GetParam();
    TestWorld t;
    t.camera().transform().SetPosition(c.camera);
    Camera& cam = *t->mainCamera();
    ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
    ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam.WorldToViewportPoint(c.world), c.viewport);
    ExpectNear(cam.ViewportToWorldPoint(c.viewport), c.world);
    ExpectNear(cam.ScreenToViewportPoint(c.screen), c.viewport);
}

// In the last row 460 is 60 pixels right of the centre, which is one unit, so the world x is 2 + 1
// = 3, while the viewport x is 460 / 800 = 0.575.
INSTANTIATE_TEST_SUITE_P(
    Points, CameraConversionTest,
    ::testing::Values(ConversionCase{{0, 0, -10}, {400, 300, 10}, {0, 0, 0}, {0.5f, 0.5f, 10}},
                      ConversionCase{{0, 0, -10}, {0, 0, 10}, {-20.0f / 3.0f, -5, 0}, {0, 0, 10}},
                      ConversionCase{{0, 0, -10}, {800, 600, 0}, {20.0f / 3.0f, 5, -10}, {1, 1, 0}},
                      ConversionCase{{2, 3, -10}, {460, 360, 10}, {3, 4, 0}, {0.575f, 0.6f, 10}}),
    [](const auto& p) {
        const Vector3 c = p.param.camera;
        const Vector3 s = p.param.screen;
        return CaseName(p.index,
                        fmt::format("camera at {:g} {:g}, screen point {:g} {:g}", c.x, c.y, s.x, s.y));
    });

TEST(CameraTest, MainCameraIsTheEnabledOneTaggedMain) {
    TestWorld t;
    t.Make<Camera>("Side Camera");
    EXPECT_EQ(t->mainCamera(), &t.camera());
    // The side camera is still enabled but must not step in.
    t.camera().SetEnabled(false);
    EXPECT_EQ(t->mainCamera(), nullptr);
}

}  // namespace
}  // namespace platform::testing
