/*
 * Checks the way of pictures between disk and memory: importing images with an optional settings
 * file, saving a screenshot, and drawing large SVGs in bands. Files go into the test world's data
 * folder, and failures are judged by the result together with the number of engine log lines,
 * because a bad file should cost one line and not an exception. The screenshot test reads its own
 * output back through the importer. The band test compares two drawings of the same shapes, so it
 * needs no stored reference picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "RenderFixture.h"
#include "platform/render/SpriteImporter.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before an
    // importer opens the file. Binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << text;
}

const char* kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='20'><rect width='50' height='20' "
    "fill='#0000ff'/></svg>";

struct SettingsCase {
    const char* sidecar;  // none: no settings file
    float pixelsPerUnit;
    Vector2 pivot;
    bool errorLine;
};

class SpriteSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

// A faulty settings file must not cost the sprite: it still loads, with 100 pixels per unit and a
// centred pivot, and one error line is logged. A file that sets only the pivot keeps the default
// scale without any error.
TEST_P(SpriteSettingsTest, SettingsFileBesideTheImageSetsScaleAndPivot) {
    const SettingsCase c = GetParam();
    TestWorld t;
    const auto svg = t.dataDir() / "Hat.svg";
    Write(svg, kSvg);
    if (c.sidecar != nullptr) Write(t.dataDir() / "Hat.sprite.json", c.sidecar);
    const auto sprite = SpriteImporter(t->log()).Import(svg);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "Hat");
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit);
    EXPECT_EQ(sprite->pivot(), c.pivot);
    EXPECT_EQ(t.engineLines().size(), c.errorLine ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SpriteSettingsTest,
    ::testing::Values(SettingsCase{nullptr, 100, {0.5f, 0.5f}, false},
                      SettingsCase{R"({"pixelsPerUnit": 50, "pivot": [0.5, 0.1]})", 50, {0.5f, 0.1f}, false},
                      SettingsCase{R"({"pivot": [0, 1]})", 100, {0, 1}, false},
                      SettingsCase{R"({"pixelsPerUnit": -3})", 100, {0.5f, 0.5f}, true},
                      SettingsCase{R"({"pivot": "middle"})", 100, {0.5f, 0.5f}, true},
                      SettingsCase{"{not json", 100, {0.5f, 0.5f}, true}),
    [](const auto& p) {
        // The null that stands for no file is replaced here, before CaseName is given a text.
        return CaseName(p.index, p.param.sidecar != nullptr ? p.param.sidecar : "no settings file");
    });

TEST(SpriteFilesTest, UnreadableImagesGiveAnErrorLineAndNoSprite) {
    TestWorld t;
    Write(t.dataDir() / "Broken.png", "not a png at all");
    Write(t.dataDir() / "Sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect/></svg>");
    const SpriteImporter importer(t->log());
    EXPECT_FALSE(importer.Import(t.dataDir() / "Broken.png"));
    EXPECT_FALSE(importer.Import(t.dataDir() / "Sizeless.svg"));
    // Asserted before the lines are indexed; they come in the order of the two imports.
    ASSERT_EQ(t.engineLines().size(), 2u);
    EXPECT_NE(t.engineLines()[0].find("Broken.png"), std::string::npos);
    EXPECT_NE(t.engineLines()[1].find("width and height"), std::string::npos);
}

TEST(SpriteFilesTest, ScreenshotIsAPngOfThePicture) {
    TestWorld t;
    PlaceSprite(t, "Red", {0, 0}, SolidSprite(kRed));
    t.Step();
    // The test does not create the "shots" folder, so saving has to.
    const auto file = t.dataDir() / "shots" / "frame.png";
    ASSERT_TRUE(t->GetService<RenderService>().SaveScreenshot(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    const auto back = SpriteImporter(t->log()).Import(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelSize(), (Vector2{800, 600}));
    const Image pixels = back->Rasterise(0, 0);
    // The centre of the 800 x 600 picture is the world origin, where the red square covers 60
    // pixels each way. No sprite reaches (10, 10), which shows the background.
    EXPECT_EQ(pixels.PixelAt(400, 300), kRed);
    EXPECT_EQ(pixels.PixelAt(10, 10), (Color32{49, 77, 121, 255}));

    // Uses the PNG just written as if it were a folder, so the path cannot be created.
    EXPECT_FALSE(t->GetService<RenderService>().SaveScreenshot(file / "x.png"));
    EXPECT_EQ(t.engineLines().size(), 1u) << "a path that cannot be written gives one error line";
}

// A big drawing is drawn in bands on several threads; the same drawing with preserveAspectRatio
// set (to its default) is drawn in one piece. Shapes and a gradient cross the bands' edges.
struct BandCase {
    const char* root;  // the <svg> element's size attributes
    int width, height;
};

class BandedPictureTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandedPictureTest, MatchesTheDrawingInOnePiece) {
    const BandCase c = GetParam();
    const std::string body =
        "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#ff3080'/>"
        "<stop offset='1' stop-color='#3080ff'/></linearGradient></defs>"
        "<rect x='0' y='0' width='1000' height='600' fill='url(#g)'/>"
        "<circle cx='500' cy='300' r='260' fill='#ffe040' fill-opacity='0.7'/>"
        "<path d='M0 590L1000 10' stroke='#203040' stroke-width='9'/></svg>";
    // The extra attribute goes into the root element after the size, so the two drawings differ in
    // nothing else.
    const auto draw = [&](const char* extra) {
        const std::string svg =
            std::string("<svg xmlns='http://www.w3.org/2000/svg' ") + c.root + extra + ">" + body;
        return Sprite::FromSvg("Band", svg)->Rasterise(c.width, c.height);
    };
    const Image banded = draw(""), whole = draw(" preserveAspectRatio='xMidYMid meet'");
    // Two empty pictures would have equal sizes and no differing bytes, and so would pass the
    // rest.
    ASSERT_FALSE(whole.empty());
    ASSERT_EQ(banded.width, whole.width);
    ASSERT_EQ(banded.height, whole.height);
    // At sizes far below the banded area both drawings would be made in one piece and the
    // comparison would show nothing.
    ASSERT_GE(static_cast<long>(whole.width) * whole.height, Sprite::kBandedArea / 2);
    // The loader steps along an edge in fixed point from the edge's top, so a long edge drifts
    // by a fraction of a pixel; a band starts that walk afresh. A band out of place by a row
    // would differ by far more along every edge.
    int worst = 0;
    std::size_t unlike = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i) {
        const int d = std::abs(banded.rgba[i] - whole.rgba[i]);
        worst = std::max(worst, d);
        // Counts channel values, not pixels. A 1000 x 600 picture has 2,400,000 of them, so fewer
        // than 12,000 may differ by more than 2.
        if (d > 2) ++unlike;
    }
    EXPECT_LE(worst, 48);
    EXPECT_LT(unlike, whole.rgba.size() / 200);
}

// Besides the plain size, the cases take in a view box with an offset at an uneven scale, and a
// 5:3 drawing asked for in a square.
INSTANTIATE_TEST_SUITE_P(
    SpriteFilesTest, BandedPictureTest,
    ::testing::Values(BandCase{"width='1000' height='600'", 1000, 600},
                      BandCase{"width='1000' height='600' viewBox='100 50 800 480'", 777, 466},
                      BandCase{"width='2000' height='1200' viewBox='0 0 1000 600'", 1300, 1300}));

}  // namespace
}  // namespace platform::testing
