/*
 * Draws a vector sprite and a pixel sprite with extreme or invalid sizes beside an ordinary red
 * one, and checks over several frames that the red one still shows. Each case sets the scale, the
 * pixels per unit and the turn of both odd sprites.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RenderFixture.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const char* kGreenSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4' "
    "fill='#00ff00'/></svg>";

struct ExtremeCase {
    const char* label;
    Vector3 scale;
    // Four pixels at 4 per unit make one unit, while at 1e-30 they make 4e30 units. A further
    // scale of 1e20 goes past the largest float, so that size becomes infinite.
    float pixelsPerUnit;
    float degrees = 0;
};

class ExtremeSizeTest : public ::testing::TestWithParam<ExtremeCase> {};

// Sprites of absurd sizes (from a scene file or a runaway tween) never take the drawing down: the
// frame is drawn and the sprites of sane sizes show as always.
TEST_P(ExtremeSizeTest, TheFrameIsDrawnAndTheRestShows) {
    const ExtremeCase& c = GetParam();
    TestWorld t;
    const SpriteSettings settings{c.pixelsPerUnit, {0.5f, 0.5f}};
    auto& vector = PlaceSprite(t, "Vector", {1, 0, 0}, Sprite::FromSvg("green", kGreenSvg, settings));
    // Four by four pixels of four bytes each are 64 bytes; all at 255 they are opaque white.
    Image pixels{4, 4, std::vector<std::uint8_t>(64, 255)};
    auto& pixel =
        PlaceSprite(t, "Pixel", {2, 0, 0}, Sprite::FromPixels("white", std::move(pixels), settings));
    for (SpriteRenderer* r : {&vector, &pixel}) {
        r->transform().SetLocalScale(c.scale);
        r->transform().SetLocalEulerAngles({0, 0, c.degrees});
    }
    // The huge sprites may cover the whole screen, so red gets an order that draws it over them.
    PlaceSprite(t, "Red", {-3, 0, 0}, SolidSprite(kRed), "Default", 1);

    // Repeated because a first frame can succeed and leave behind a state that spoils the next.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(PixelAtWorld(t, Frame(t), {-3, 0}), kRed);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExtremeSizeTest,
                         ::testing::Values(ExtremeCase{"huge scale", {1e30f, 1e30f, 1}, 4},
                                           ExtremeCase{"largest scale", {kHuge, kHuge, 1}, 4},
                                           ExtremeCase{"largest scale, turned", {kHuge, kHuge, 1}, 4, 45},
                                           ExtremeCase{"tiny pixels per unit", {1, 1, 1}, 1e-30f},
                                           ExtremeCase{
                                               "tiny pixels per unit, huge scale", {1e20f, 1, 1}, 1e-30f},
                                           ExtremeCase{"scale that is no number", {kNaN, 1, 1}, 4}),
                         NamedBy(&ExtremeCase::label));

}  // namespace
}  // namespace platform::testing
