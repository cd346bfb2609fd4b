/*
 * Renders small scenes and reads single pixels back to see which sprite is on top and how it was
 * drawn. Sorting goes by layer, then order, then depth, then the moment of enabling. Further tests
 * cover changes between frames, transforms and colours, vector pictures, batching into one draw
 * call and bounds. The tests with many tiles deal with pictures that are rasterised over several
 * frames, and compare runs that fill every frame with runs that fill only their captures.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "RenderFixture.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

// Two overlapping sprites: red at x = -0.25, green at x = +0.25; the overlap shows the one on top.
struct OverlapCase {
    const char* name;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* greenLayer;
    int greenOrder;
    float greenZ;
    // Decides which sprite is created first, which settles the order when layer, order and z are
    // all equal.
    bool greenEnabledFirst;
    Color32 expected;
};

// The cases run under the suite name Cases/DrawOrderTest, so the plain tests below can use the
// same name without clashing with this fixture.
class DrawOrderTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(DrawOrderTest, OverlapShowsTheSpriteSortedLast) {
    const OverlapCase c = GetParam();
    TestWorld t;
    SpriteRenderer* green = nullptr;
    if (c.greenEnabledFirst)
        green =
            &PlaceSprite(t, "Green", {0.25f, 0, c.greenZ}, SolidSprite(kGreen), c.greenLayer, c.greenOrder);
    PlaceSprite(t, "Red", {-0.25f, 0, c.redZ}, SolidSprite(kRed), c.redLayer, c.redOrder);
    if (!c.greenEnabledFirst)
        green =
            &PlaceSprite(t, "Green", {0.25f, 0, c.greenZ}, SolidSprite(kGreen), c.greenLayer, c.greenOrder);
    ASSERT_NE(green, nullptr);
    const Image img = Frame(t);
    EXPECT_EQ(PixelAtWorld(t, img, {0, 0}), c.expected) << c.name;
    // Each sprite is one unit wide, so red covers -0.75 to 0.25 and green -0.25 to 0.75. These two
    // points are covered by one sprite only and prove that both were drawn.
    EXPECT_EQ(PixelAtWorld(t, img, {-0.6f, 0}), kRed) << c.name;
    EXPECT_EQ(PixelAtWorld(t, img, {0.6f, 0}), kGreen) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(
        OverlapCase{"later layer wins over order", "Foreground", -5, 0, "Default", 100, 0, false, kRed},
        OverlapCase{"higher order wins in a layer", "Default", 3, 0, "Default", 2, 0, false, kRed},
        OverlapCase{"nearer z wins on equal order", "Default", 0, -1, "Default", 0, 0, false, kRed},
        OverlapCase{"enabled later wins on a tie", "Default", 0, 0, "Default", 0, 0, true, kRed},
        OverlapCase{"enabled later wins, other way", "Default", 0, 0, "Default", 0, 0, false, kGreen},
        OverlapCase{"UI layer above Default", "Default", 1000, 0, "UI", 0, 0, false, kGreen}),
    NamedBy(&OverlapCase::name));

// The fields are written directly, with no call to tell the renderer, so each new frame has to
// sort by their current values.
TEST(DrawOrderTest, OrderChangesTakeEffectNextFrame) {
    TestWorld t;
    auto& red = PlaceSprite(t, "Red", {-0.25f, 0}, SolidSprite(kRed), "Default", 1);
    PlaceSprite(t, "Green", {0.25f, 0}, SolidSprite(kGreen), "Default", 0);
    EXPECT_EQ(PixelAtWorld(t, Frame(t), {0, 0}), kRed);
    red.sortingOrder = -1;
    EXPECT_EQ(PixelAtWorld(t, Frame(t), {0, 0}), kGreen);
    // Red still has order -1 here; the layer is compared first and lifts it above green.
    red.sortingLayerName = "UI";
    EXPECT_EQ(PixelAtWorld(t, Frame(t), {0, 0}), kRed);
    red.SetEnabled(false);
    const Image img = Frame(t);
    // Only red ever covered this point, so hiding it uncovers the background.
    EXPECT_EQ(PixelAtWorld(t, img, {-0.6f, 0}), (Color32{49, 77, 121, 255}))
        << "the camera's background shows";
}

TEST(DrawOrderTest, UnknownSortingLayerDrawsOnDefaultWithOneErrorLine) {
    TestWorld t;
    // Order 1 still counts on the fallback layer: red must win over green at order 0. A sprite
    // that was dropped would leave green in the overlap.
    PlaceSprite(t, "Red", {-0.25f, 0}, SolidSprite(kRed), "NoSuchLayer", 1);
    PlaceSprite(t, "Green", {0.25f, 0}, SolidSprite(kGreen), "Default", 0);
    EXPECT_EQ(PixelAtWorld(t, Frame(t), {0, 0}), kRed);
    // More frames with the same bad name must not add more lines.
    t.Step(3);
    int lines = 0;
    for (const auto& l : t.engineLines())
        lines += l.find("NoSuchLayer") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST(DrawOrderTest, TransformsFlipsAndColourAreApplied) {
    TestWorld t;
    auto& r = PlaceSprite(t, "Tile", {0, 0}, TwoToneSprite(kRed, kBlue));
    r.transform().SetLocalScale({2, 2, 1});
    // At scale 2 the tile covers -1 to 1, so this point is hit only when the scale is applied.
    EXPECT_EQ(PixelAtWorld(t, Frame(t), {-0.8f, 0}), kRed);

    r.flipX = true;
    EXPECT_EQ(PixelAtWorld(t, Frame(t), {-0.8f, 0}), kBlue);

    r.flipX = false;
    r.transform().SetLocalEulerAngles({0, 0, 90});  // the left half turns to the bottom
    Image img = Frame(t);
    EXPECT_EQ(PixelAtWorld(t, img, {0, -0.8f}), kRed);
    EXPECT_EQ(PixelAtWorld(t, img, {0, 0.8f}), kBlue);

    r.transform().SetLocalEulerAngles({0, 0, 0});
    r.color = Color(1, 1, 1, 0.5f);
    r.transform().SetPosition({0, 0, 0});
    // With black behind it the sprite is the only source of light, so half of 255 gives about 128
    // in red.
    t.camera().backgroundColor = Color::black();
    const Color32 half = PixelAtWorld(t, Frame(t), {-0.8f, 0});
    EXPECT_NEAR(half.r, 128, 2) << "half-transparent red over black";
    EXPECT_EQ(half.b, 0);
}

TEST(DrawOrderTest, VectorSpriteIsRasterisedInItsColours) {
    TestWorld t;
    auto sprite = Sprite::FromSvg("disc",
                                  "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                                  "<circle cx='50' cy='50' r='50' fill='#00ff00'/></svg>");
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->size().x, 1.0f) << "100 pixels at 100 pixels per unit";
    auto& r = PlaceSprite(t, "Disc", {0, 0}, sprite);
    // The disc's radius becomes 1.5. The point (1.45, 1.45) is within the picture's square but
    // 2.05 from the centre, so the transparent corner is what shows there.
    r.transform().SetLocalScale({3, 3, 1});
    const Image img = Frame(t);
    EXPECT_EQ(PixelAtWorld(t, img, {0, 0}), kGreen);
    EXPECT_EQ(PixelAtWorld(t, img, {1.4f, 0}), kGreen) << "inside the rim";
    EXPECT_NE(PixelAtWorld(t, img, {1.45f, 1.45f}), kGreen) << "outside the circle, in the corner";
    EXPECT_FALSE(Sprite::FromSvg("bad", "<svg xmlns='http://www.w3.org/2000/svg'/>")) << "no size";
}

TEST(DrawOrderTest, SpritesFromOneAtlasDrawInOneCall) {
    TestWorld t;
    for (int i = 0; i < 30; ++i) {
        // The largest value is 29 * 8 = 232, so no colour wraps round and all thirty pictures
        // differ. A single draw call is then possible only if they share a texture.
        const auto c = static_cast<std::uint8_t>(i * 8);
        PlaceSprite(t, "S" + std::to_string(i),
                    {static_cast<float>(i % 6) - 3, static_cast<float>(i / 6) - 2},
                    SolidSprite({c, 100, 200, 255}));
    }
    t.Step();
    const auto& stats = t->GetService<RenderService>().lastFrame();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.itemsDrawn, 30);
}

// Forty vector tiles, each its own colour and some turning: more pictures than are rasterised in
// one frame.
class ManyTiles {
  public:
    static constexpr int kCount = 40;

    ManyTiles(bool fillEveryFrame, int frames) : t_(TestWorldOptions{0.1f, false, fillEveryFrame}) {
        for (int i = 0; i < kCount; ++i) {
            auto sprite = Sprite::FromSvg("tile" + std::to_string(i),
                                          "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='50'>"
                                          "<rect x='5' y='5' width='40' height='40' fill='#" +
                                              Hex(Colour(i)) + "'/></svg>");
            auto& r = PlaceSprite(t_, "T" + std::to_string(i), Place(i), sprite);
            // The angle depends on the number of frames: with 4 frames tile 1 is turned by 28
            // degrees, and tile 0 is never turned. The square is centred in its picture, so the
            // tile's middle keeps its colour at any angle.
            r.transform().SetLocalEulerAngles({0, 0, static_cast<float>(i * frames * 7)});
        }
        t_.Step(frames);
    }
    // Eight columns and five rows, one unit apart. Each square is 0.4 units wide, so turned
    // neighbours do not touch.
    static Vector3 Place(int i) {
        return {static_cast<float>(i % 8) - 3.5f, static_cast<float>(i / 8) - 2.0f, 0};
    }
    // For i up to 39 red ends at 235 and green at 16, so nothing wraps and each tile has a colour
    // of its own.
    static Color32 Colour(int i) {
        return {static_cast<std::uint8_t>(40 + i * 5), static_cast<std::uint8_t>(250 - i * 6),
                static_cast<std::uint8_t>(i % 2 == 0 ? 30 : 220), 255};
    }
    TestWorld& world() { return t_; }
    Image Capture() { return t_->GetService<RenderService>().CaptureFrame(); }
    int drawCalls() { return t_->GetService<RenderService>().lastFrame().drawCalls; }

  private:
    static std::string Hex(Color32 c) {
        // Six digits and the closing zero take seven bytes. The padding to two digits matters:
        // without it a value below 16 would shorten the colour.
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
        return text;
    }
    TestWorld t_;
};

TEST(DrawOrderTest, PicturesBeyondOneFramesRasterisingEachLandOnTheirOwnSpriteLater) {
    // Four frames give the pictures left over from the first one time to be rasterised.
    ManyTiles tiles(true, 4);
    const Image img = tiles.Capture();
    for (int i = 0; i < ManyTiles::kCount; ++i) {
        const Vector3 at = ManyTiles::Place(i);
        EXPECT_EQ(PixelAtWorld(tiles.world(), img, {at.x, at.y}), ManyTiles::Colour(i)) << "tile " << i;
    }
}

// A run that fills only its captures shows, frame for frame, the same picture as one that fills
// every frame.
TEST(DrawOrderTest, CapturesOfARunThatFillsOnlyCapturesMatchThoseOfOneThatFillsEveryFrame) {
    // After one frame some pictures are still waiting, so the two runs must also agree on what is
    // not there yet.
    for (const int frames : {1, 4}) {
        ManyTiles filled(true, frames), captured(false, frames);
        // Read before the captures, so that the counts belong to the last stepped frame.
        const int filledCalls = filled.drawCalls(), capturedCalls = captured.drawCalls();
        const Image a = filled.Capture(), b = captured.Capture();
        // Two empty images would compare equal and hide a failed capture.
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(b.rgba, a.rgba) << "after " << frames << " frames";
        EXPECT_EQ(capturedCalls, filledCalls) << "unfilled frames still count their draw calls";
    }
}

TEST(DrawOrderTest, SpriteBoundsFollowTheTransform) {
    TestWorld t;
    auto& r = PlaceSprite(t, "Wide", {2, 1}, SolidSprite(kRed));
    // One unit scaled to 4 by 2 around (2, 1) gives x from 0 to 4 and y from 0 to 2.
    r.transform().SetLocalScale({4, 2, 1});
    const Bounds b = r.bounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 4.0f, 1e-4f);
    EXPECT_NEAR(b.min().y, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace platform::testing
