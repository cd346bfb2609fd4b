// Every SVG of the art goes through SDL2_image's small rasteriser as intended: it loads at the
// size the tables give, it is not empty, item sprites are not cut off at their canvas, the
// tintable looks are light and neutral, and backgrounds fill their whole picture.
#include <gtest/gtest.h>

#include <set>

#include "ArtFixture.h"
#include "Surface.h"
#include "support/CaseName.h"

namespace art::testing {
namespace {

using sheet::SpriteRef;
using sheet::SurfacePtr;

// The two flags start as true and Measure only ever clears them, so a single offending pixel
// decides.
struct Coverage {
    double inked = 0;         // share of pixels with any opacity
    bool clearBorder = true;  // the outermost pixel ring is transparent
    bool opaqueCorners = true;
};

// Walks over the picture once for the share of inked pixels and the border, then looks at the
// corners separately. The border fails on any trace of paint, while a corner fails as soon as it
// is not fully opaque.
Coverage Measure(SDL_Surface* s) {
    Coverage c;
    long inked = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const SDL_Color p = sheet::PixelAt(s, x, y);
            if (p.a > 0) ++inked;
            const bool border = x == 0 || y == 0 || x == s->w - 1 || y == s->h - 1;
            if (border && p.a > 0) c.clearBorder = false;
        }
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {s->w - 1, 0}, {0, s->h - 1}, {s->w - 1, s->h - 1}}) {
        if (sheet::PixelAt(s, x, y).a < 255) c.opaqueCorners = false;
    }
    // The cast comes before the division, which in whole numbers would give 0 for any picture not
    // completely inked.
    c.inked = static_cast<double>(inked) / (s->w * s->h);
    return c;
}

// Rasterises a sprite at the size its table gives and checks that the result has that size. A
// failure is recorded without ending the test and the result is then null, so callers must test it
// before use.
SurfacePtr Load(const SpriteRef& sprite) {
    std::string error;
    SurfacePtr s =
        sheet::RasteriseSvg(ResourceFolder() / (sprite.sprite + ".svg"), sprite.width, sprite.height, error);
    EXPECT_TRUE(s) << error;
    if (s) {
        EXPECT_EQ(s->w, sprite.width) << sprite.sprite;
        EXPECT_EQ(s->h, sprite.height) << sprite.sprite;
    }
    return s;
}

int Lightness(SDL_Color p) {
    return (p.r + p.g + p.b) / 3;
}

// A light, nearly grey pixel: what a tint can colour without muddying it.
bool LightNeutral(SDL_Color p) {
    // Both limits must hold. (230, 220, 210) has a spread of 20 and a lightness of 220 and passes;
    // (250, 220, 200) is light too, but its spread of 50 makes it a colour.
    const int high = std::max({p.r, p.g, p.b});
    const int low = std::min({p.r, p.g, p.b});
    return high - low < 24 && Lightness(p) > 150;
}

// The share of light, neutral pixels among the painted ones; the dark ink lines do not count.
double LightNeutralShare(SDL_Surface* s) {
    constexpr int kInkLightness = 110;
    long painted = 0;
    long neutral = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const SDL_Color p = sheet::PixelAt(s, x, y);
            // Soft edges and dark lines are left out of both counts. A grey of 130 lies between
            // the two limits: it counts as painted but not as light, and so lowers the share.
            if (p.a < 255 || Lightness(p) < kInkLightness) continue;
            ++painted;
            if (LightNeutral(p)) ++neutral;
        }
    }
    // A picture with nothing painted gives 0, which fails a check for a least share instead of
    // dividing by zero.
    return painted ? static_cast<double>(neutral) / painted : 0;
}

// The parameter is a character's name, looked up in the committed table by each test.
class CharacterArt : public ::testing::TestWithParam<std::string> {
  protected:
    const sheet::CharacterRef& Character() const {
        for (const auto& c : CommittedTable().characters) {
            if (c.name == GetParam()) return c;
        }
        static const sheet::CharacterRef none;
        ADD_FAILURE() << "no character " << GetParam();
        return none;
    }
};

TEST_P(CharacterArt, EverySpriteLoadsWholeAtItsSize) {
    const auto& c = Character();
    // The least share of ink differs by sort of sprite, so the caller gives it. Paint in the
    // outermost ring is taken as a sign that the shape goes on beyond the canvas.
    const auto check = [](const SpriteRef& sprite, double leastInk) {
        SurfacePtr s = Load(sprite);
        if (!s) return;
        const Coverage cover = Measure(s.get());
        EXPECT_GT(cover.inked, leastInk) << "nearly empty: " << sprite.sprite;
        EXPECT_TRUE(cover.clearBorder) << "cut off at its canvas: " << sprite.sprite;
    };
    // The figure must fill a fifth of its canvas. Worn sprites use a canvas shared by their whole
    // kind, so a small item may cover very little of it: 0.003 of 200 x 200 pixels is 120 pixels.
    check(c.body, 0.2);
    for (const auto& item : c.items) {
        for (const auto* look : {&item.img, &item.imgEditable}) {
            for (const SpriteRef& sprite : *look)
                check(sprite, 0.003);
        }
        check(item.icon, 0.02);
    }
}

TEST_P(CharacterArt, TintableLooksAreLightAndNeutral) {
    for (const auto& item : Character().items) {
        // Only the first sprite of the tintable look is judged. There must be one, which the
        // wardrobe table's own test asserts.
        SurfacePtr s = Load(item.imgEditable.front());
        if (!s) continue;
        EXPECT_GT(LightNeutralShare(s.get()), 0.8) << item.name;
    }
}

// These names must match the table's exactly; an unknown one is reported by Character().
INSTANTIATE_TEST_SUITE_P(Art, CharacterArt, ::testing::Values("Character1", "Character2", "Character3"),
                         [](const auto& p) { return platform::testing::CaseName(p.index, p.param); });

TEST(BackgroundArt, EveryBackgroundFillsAPictureLargerThanTheView) {
    const auto table = nlohmann::json::parse(ReadFile(ArtFolder() / "backgrounds.json"));
    std::set<std::string> scenes;
    for (const auto& bg : table.at("backgrounds")) {
        const SpriteRef sprite{"", bg.at("sprite"), bg.at("size").at(0), bg.at("size").at(1), {0.5, 0.5}, 0};
        // The camera shows 10 units from bottom to top at 16:9, and drifts inside the picture.
        EXPECT_GT(sprite.width / 100.0 / 2, 10 * 16.0 / 9 / 2 + bg.at("maxRight").get<double>())
            << sprite.sprite;
        // The same sum for both directions, at 100 pixels to the unit: half the picture must
        // exceed half the view plus the drift. With a maxTop of 1 the height must be over 2 x (5 +
        // 1) x 100 = 1200 pixels, and with a maxRight of 1 the width over 2 x (8.89 + 1) x 100,
        // about 1978.
        EXPECT_GT(sprite.height / 100.0 / 2, 5 + bg.at("maxTop").get<double>()) << sprite.sprite;
        SurfacePtr s = Load(sprite);
        if (s) {
            // The corners stand for the whole edge here: a background that stops short of its
            // canvas would leave them transparent.
            EXPECT_TRUE(Measure(s.get()).opaqueCorners) << sprite.sprite;
        }
        scenes.insert(bg.at("scene").get<std::string>());
        EXPECT_GT(bg.at("maxRight").get<double>(), 0);
    }
    // Comparing whole sets catches both a scene without a background and a background for an
    // unknown scene. Several backgrounds may share a scene.
    EXPECT_EQ(scenes,
              (std::set<std::string>{"Map", "Game_Character1", "Game_Character2", "Game_Character3"}));
}

// The screens' sprites as sprites.json lists them, with what the art data says of each.
struct SpriteEntry {
    SpriteRef ref;
    // Points into the data that CommittedData keeps for the whole run, so it is not owned here. It
    // is set in all entries that Sprites() returns.
    const SpriteData* data = nullptr;
};

// Joins the two sources by resource name: sizes and pivots come from sprites.json, the flags from
// the art data. An entry without a partner is reported and dropped, so callers may use data
// without testing it.
std::vector<SpriteEntry> Sprites() {
    std::vector<SpriteEntry> sprites;
    const auto table = nlohmann::json::parse(ReadFile(ArtFolder() / "sprites.json"));
    for (const auto& s : table.at("sprites")) {
        SpriteEntry entry{{"",
                           s.at("sprite"),
                           s.at("size").at(0),
                           s.at("size").at(1),
                           {s.at("pivot").at(0), s.at("pivot").at(1)},
                           0}};
        for (const SpriteData& d : CommittedData().sprites) {
            if (d.Resource() == entry.ref.sprite) entry.data = &d;
        }
        EXPECT_TRUE(entry.data) << "the table names a sprite the data has not: " << entry.ref.sprite;
        if (entry.data) sprites.push_back(entry);
    }
    return sprites;
}

TEST(SpriteArt, EverySpriteLoadsWholeAtItsSize) {
    const auto sprites = Sprites();
    // Sprites() reports table entries that the data lacks. The equal count covers the other
    // direction, a sprite of the data that the table leaves out, as long as no name is listed
    // twice.
    EXPECT_EQ(sprites.size(), CommittedData().sprites.size());
    for (const auto& [ref, data] : sprites) {
        SurfacePtr s = Load(ref);
        if (!s) continue;
        const Coverage cover = Measure(s.get());
        EXPECT_GT(cover.inked, 0.05) << "nearly empty: " << ref.sprite;
        // Panels open towards their screen edge and full-screen pictures run to the edge on purpose.
        if (!data->bleeds) {
            EXPECT_TRUE(cover.clearBorder) << "cut off at its canvas: " << ref.sprite;
        }
    }
}

TEST(SpriteArt, EveryButtonIsTallEnoughForAChildsFinger) {
    // A tenth of the screen's height: 72 pixels at 1280 x 720.
    constexpr int kLeastHeight = 100;
    int buttons = 0;
    for (const auto& [ref, data] : Sprites()) {
        if (!data->pressable) continue;
        ++buttons;
        EXPECT_GE(ref.height, kLeastHeight) << ref.sprite;
    }
    // Guards the loop above: if the pressable flags got lost, it would check no height at all and
    // still pass.
    EXPECT_GT(buttons, 40);
}

// Tinting multiplies a sprite's colours, so what the game tints must be white, soft edges too.
TEST(SpriteArt, TintableSpritesAreWhite) {
    for (const auto& [ref, data] : Sprites()) {
        if (!data->tintable) continue;
        SurfacePtr s = Load(ref);
        if (!s) continue;
        long painted = 0;
        long white = 0;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                const SDL_Color p = sheet::PixelAt(s.get(), x, y);
                // Soft edges count from an alpha of 16 upwards, unlike in LightNeutralShare, which
                // takes opaque pixels only. Dark pixels are not left out either, so an ink line
                // lowers the share.
                if (p.a < 16) continue;
                ++painted;
                if (LightNeutral(p)) ++white;
            }
        }
        // With nothing painted the divisor becomes 1 and the share 0, so an empty sprite fails.
        EXPECT_GT(static_cast<double>(white) / std::max(painted, 1L), 0.9) << ref.sprite;
    }
}

// Gathers the names from all three tables, then walks the folder. This finds files left without a
// use; the opposite, a name without its file, fails where the sprites are loaded.
TEST(SvgArt, EverySvgFileIsOneTheTablesName) {
    std::set<std::string> named;
    for (const auto& c : CommittedTable().characters) {
        named.insert(c.body.sprite);
        for (const auto& item : c.items) {
            named.insert(item.icon.sprite);
            for (const auto* look : {&item.img, &item.imgEditable}) {
                for (const SpriteRef& s : *look)
                    named.insert(s.sprite);
            }
        }
    }
    const auto backgrounds = nlohmann::json::parse(ReadFile(ArtFolder() / "backgrounds.json"));
    for (const auto& bg : backgrounds.at("backgrounds"))
        named.insert(bg.at("sprite").get<std::string>());
    const auto sprites = nlohmann::json::parse(ReadFile(ArtFolder() / "sprites.json"));
    for (const auto& sprite : sprites.at("sprites"))
        named.insert(sprite.at("sprite").get<std::string>());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ArtFolder())) {
        if (entry.path().extension() != ".svg") continue;
        // Brings the file's path into the form the tables use: relative to the folder above the
        // art, with forward slashes and without the extension, so Art/Map/X.svg becomes Art/Map/X.
        auto resource =
            std::filesystem::relative(entry.path(), ResourceFolder()).replace_extension().generic_string();
        EXPECT_TRUE(named.contains(resource)) << "no table names " << resource;
    }
}

TEST(SvgArt, AMissingFileIsRefusedWithItsName) {
    TempFolder folder;
    std::string error;
    // Failure is a null surface plus a text in error, and the text must name the file so that a
    // broken sprite can be found among many.
    EXPECT_FALSE(sheet::RasteriseSvg(folder.path() / "Missing.svg", 10, 10, error));
    EXPECT_NE(error.find("Missing.svg"), std::string::npos) << error;
}

}  // namespace
}  // namespace art::testing
