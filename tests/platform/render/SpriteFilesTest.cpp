#include <gtest/gtest.h>

#include <fstream>

#include "RenderFixture.h"
#include "platform/render/SpriteImporter.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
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
        return CaseName(p.index, p.param.sidecar != nullptr ? p.param.sidecar : "no settings file");
    });

TEST(SpriteFilesTest, UnreadableImagesGiveAnErrorLineAndNoSprite) {
    TestWorld t;
    Write(t.dataDir() / "Broken.png", "not a png at all");
    Write(t.dataDir() / "Sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect/></svg>");
    const SpriteImporter importer(t->log());
    EXPECT_FALSE(importer.Import(t.dataDir() / "Broken.png"));
    EXPECT_FALSE(importer.Import(t.dataDir() / "Sizeless.svg"));
    ASSERT_EQ(t.engineLines().size(), 2u);
    EXPECT_NE(t.engineLines()[0].find("Broken.png"), std::string::npos);
    EXPECT_NE(t.engineLines()[1].find("width and height"), std::string::npos);
}

TEST(SpriteFilesTest, ScreenshotIsAPngOfThePicture) {
    TestWorld t;
    PlaceSprite(t, "Red", {0, 0}, SolidSprite(kRed));
    t.Step();
    const auto file = t.dataDir() / "shots" / "frame.png";
    ASSERT_TRUE(t->GetService<RenderService>().SaveScreenshot(file));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    const auto back = SpriteImporter(t->log()).Import(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixelSize(), (Vector2{800, 600}));
    const Image pixels = back->Rasterise(0, 0);
    EXPECT_EQ(pixels.PixelAt(400, 300), kRed);
    EXPECT_EQ(pixels.PixelAt(10, 10), (Color32{49, 77, 121, 255}));

    EXPECT_FALSE(t->GetService<RenderService>().SaveScreenshot(file / "x.png"));
    EXPECT_EQ(t.engineLines().size(), 1u) << "a path that cannot be written gives one error line";
}

}  // namespace
}  // namespace platform::testing
