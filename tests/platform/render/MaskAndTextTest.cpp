/*
 * Draws small scenes and reads the finished picture back to check two things: which parts of a
 * sprite a mask lets through, and where text lands and in what colour. Each test builds its own
 * TestWorld, sets fields, and calls Frame, which steps the world once before it captures. Changes
 * made after a Frame therefore show only in the next one. Mask tests read single pixels at world
 * points, while text tests count nearly matching pixels in a rectangle, since glyph shapes are not
 * known exactly.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextMesh.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

// A 2 x 2 mask at the origin; sprites 4 units wide reach past it on both sides.
struct MaskCase {
    SpriteMaskInteraction interaction;
    bool insideShown;
    bool outsideShown;
};

class MaskTest : public ::testing::TestWithParam<MaskCase> {};

// The one-unit sprite scaled by 4 reaches 2 units each way and the mask only 1. So (0.5, 0.5) lies
// under both, while (1.5, 0.5) and (0.5, -1.5) lie on the sprite but beside and below the mask.
TEST_P(MaskTest, MaskClipsOnlySpritesThatInteractWithIt) {
    const MaskCase c = GetParam();
    TestWorld t;
    t.Make<SpriteMask>("Mask").size = {2, 2};
    auto& r = PlaceSprite(t, "Wide", {0, 0}, SolidSprite(kRed));
    r.transform().SetLocalScale({4, 4, 1});
    r.maskInteraction = c.interaction;
    const Image img = Frame(t);
    EXPECT_EQ(PixelAtWorld(t, img, {0.5f, 0.5f}) == kRed, c.insideShown);
    EXPECT_EQ(PixelAtWorld(t, img, {1.5f, 0.5f}) == kRed, c.outsideShown);
    EXPECT_EQ(PixelAtWorld(t, img, {0.5f, -1.5f}) == kRed, c.outsideShown);
}

INSTANTIATE_TEST_SUITE_P(Interactions, MaskTest,
                         ::testing::Values(MaskCase{SpriteMaskInteraction::None, true, true},
                                           MaskCase{SpriteMaskInteraction::VisibleInsideMask, true, false},
                                           MaskCase{SpriteMaskInteraction::VisibleOutsideMask, false, true}),
                         [](const auto& p) { return CaseName(p.index, EnumName(p.param.interaction)); });

TEST(MaskTest, MasksMoveTurnAndOverlapWithoutDoubleDrawing) {
    TestWorld t;
    t.camera().backgroundColor = Color::black();
    auto& a = t.Make<SpriteMask>("A", {-0.5f, 0});
    a.size = {2, 2};
    auto& b = t.Make<SpriteMask>("B", {0.5f, 0});
    b.size = {2, 2};
    auto& r = PlaceSprite(t, "Glass", {0, 0}, SolidSprite(kRed));
    r.transform().SetLocalScale({6, 6, 1});
    r.color = Color(1, 1, 1, 0.5f);
    r.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    Image img = Frame(t);
    // Mask A covers x from -1.5 to 0.5 and B from -0.5 to 1.5, so x = 0 is under both and x = -1.2
    // under A alone. Half-transparent red over black gives about 128; drawing the overlap twice
    // would give about 191.
    EXPECT_EQ(PixelAtWorld(t, img, {0, 0}), PixelAtWorld(t, img, {-1.2f, 0})) << "the overlap is drawn once";
    EXPECT_NEAR(PixelAtWorld(t, img, {0, 0}).r, 128, 2);
    EXPECT_EQ(PixelAtWorld(t, img, {1.7f, 0}).r, 0);

    b.SetEnabled(false);
    a.transform().SetPosition({1, 1, 0});
    a.transform().SetLocalEulerAngles({0, 0, 45});
    img = Frame(t);
    // The half diagonal of the turned square is about 1.41. The point 1.3 above its centre is
    // inside only because of the turn, and (1.9, 1.9) is outside because 0.9 + 0.9 exceeds 1.41.
    EXPECT_NEAR(PixelAtWorld(t, img, {1, 2.3f}).r, 128, 2)
        << "a turned square reaches further along its diagonal";
    EXPECT_EQ(PixelAtWorld(t, img, {1.9f, 1.9f}).r, 0) << "and not into its corners' old places";
    EXPECT_EQ(PixelAtWorld(t, img, {0, 0}).r, 0);
}

TEST(MaskTest, CustomRangeLeavesSpritesOutsideTheRangeUnmasked) {
    TestWorld t;
    auto& mask = t.Make<SpriteMask>("Mask");
    mask.isCustomRangeActive = true;
    mask.backSortingOrder = 10;
    mask.frontSortingOrder = 20;
    auto& inRange = PlaceSprite(t, "In", {0, 1.5f}, SolidSprite(kRed), "Default", 15);
    inRange.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    auto& outOfRange = PlaceSprite(t, "Out", {0, -1.5f}, SolidSprite(kGreen), "Default", 25);
    outOfRange.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    // The mask is centred on the sprite of order 25, outside the range 10 to 20, so that sprite
    // must vanish because of its order and not its place.
    mask.transform().SetPosition({0, -1.5f, 0});
    const Image img = Frame(t);
    EXPECT_NE(PixelAtWorld(t, img, {0, 1.5f}), kRed) << "in range, outside the mask";
    EXPECT_NE(PixelAtWorld(t, img, {0, -1.5f}), kGreen) << "out of range: a sprite inside masks sees none";
}

int CountNear(const Image& img, Color32 c, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color32 p = img.PixelAt(x, y);
            // The tolerance takes in slightly blended pixels and leaves out the faint edges of
            // glyphs. Alpha is not compared, and the end coordinates are exclusive.
            n += std::abs(p.r - c.r) < 40 && std::abs(p.g - c.g) < 40 && std::abs(p.b - c.b) < 40 ? 1 : 0;
        }
    }
    return n;
}

TEST(TextMeshTest, TextIsDrawnInItsColourWhereItsAnchorPutsIt) {
    TestWorld t;
    t.camera().backgroundColor = Color::black();
    auto& text = t.Make<TextMesh>("Score", {0, 0});
    text.text = "Счёт: 42";
    text.fontSize = 10;  // one unit: 60 pixels
    text.color = Color::FromBytes(255, 220, 0);
    text.anchor = TextAnchor::LowerLeft;
    const Image img = Frame(t);
    const Color32 yellow{255, 220, 0, 255};
    EXPECT_GT(CountNear(img, yellow, 400, 300, 800, 380), 300) << "to the upper right of the anchor";
    // The five-pixel gap before the anchor at (400, 300) leaves room for glyph edges that spill
    // over slightly.
    EXPECT_EQ(CountNear(img, yellow, 0, 0, 395, 600), 0);
    EXPECT_EQ(CountNear(img, yellow, 0, 0, 800, 295), 0);
    const Bounds b = text.bounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-3f);
    EXPECT_GT(b.max().x, 2.5f) << "eight glyphs at about half a unit each";

    text.text = "";
    EXPECT_EQ(CountNear(Frame(t), yellow, 0, 0, 800, 600), 0);
}

TEST(TextMeshTest, LinesBreakAndAlign) {
    TestWorld t;
    t.camera().backgroundColor = Color::black();
    auto& text = t.Make<TextMesh>("Price", {0, 0});
    text.text = "1\n22222";
    text.alignment = TextAlignment::Right;
    text.anchor = TextAnchor::MiddleCenter;
    const Image img = Frame(t);
    const Color32 white{255, 255, 255, 255};
    // The anchor centres the block on (400, 300), so the first line lies above y = 300 and the
    // second below. A centred "1" would straddle x = 400 and a left-aligned one would fall in the
    // left count.
    const int left = CountNear(img, white, 250, 300, 400, 400),
              right = CountNear(img, white, 400, 300, 550, 400);
    EXPECT_EQ(left, 0) << "the short first line sits at the right";
    EXPECT_GT(right, 0);
    EXPECT_GT(CountNear(img, white, 250, 200, 400, 300), 0) << "the long second line spans both sides";
}

}  // namespace
}  // namespace platform::testing
