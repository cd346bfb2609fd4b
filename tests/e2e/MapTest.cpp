#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Game.h"
#include "e2e/Picture.h"
#include "platform/app/App.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempFolder.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// The map's example script through the executable's own loop, on a fresh data folder, and then a
// second start of the game on the same folder.
class MapTest : public ::testing::Test {
  protected:
    platform::AppOptions Options() const {
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = 0.1f;
        options.seed = 1;
        options.dataDir = data;
        return options;
    }

    // The names of the items the scene's character of that name wears (on the map: the clones of
    // their templates).
    static std::vector<std::string> Worn(platform::World& world, const std::string& character) {
        std::vector<std::string> names;
        for (Character* c : world.FindObjectsOfType<Character>()) {
            if (c->name() != character) continue;
            for (DecorItem* item : c->GetComponentsInChildren<DecorItem>(true))
                names.push_back(item->name());
        }
        return names;
    }

    static void ExpectNoErrors(const platform::CaptureLogSink& log) {
        for (const auto& line : log.lines())
            EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    }

    platform::testing::TempFolder folder{"dressup-e2e-map-"};
    const std::filesystem::path& data = folder.path();
};

TEST_F(MapTest, ExampleScriptDressesMiaFromTheMapAndASecondRunShowsHerWhereSheWasLeft) {
    platform::Vector3 leftAt;
    {
        platform::AppOptions options = Options();
        options.script = std::filesystem::path(DRESSUP_SOURCE_DIR) / "docs/examples/map.txt";
        platform::App app(options);
        InstallGame(app.world());
        auto log = std::make_shared<platform::CaptureLogSink>();
        app.world().log().AddSink(log);

        ASSERT_EQ(app.Run(), 0);

        ExpectNoErrors(*log);
        EXPECT_EQ(app.world().activeScene().name(), "Map");
        std::vector<std::string> saved;
        for (const auto& c :
             JsonData::LoadFile<CharacterSavedParams>((data / "Characters/Character1").string()).list_Clothes)
            saved.push_back(c.clothName);
        EXPECT_THAT(saved, ElementsAre("Hair_Long_Honey", "Dress_Sundress_Flowers_Sky"));
        EXPECT_THAT(Worn(app.world(), "Character1"),
                    UnorderedElementsAre("Hair_Long_Honey(Clone)", "Dress_Sundress_Flowers_Sky(Clone)"));
        Character* mia = nullptr;
        for (Character* c : app.world().FindObjectsOfType<Character>()) {
            if (c->name() == "Character1") mia = c;
        }
        ASSERT_NE(mia, nullptr);
        leftAt = mia->transform().position();
        EXPECT_GT(platform::Vector2::Distance(leftAt.xy(), {-5.0f, -4.2f}), 1.0f) << "Mia left her spot";
        const auto& prefs = app.world().GetService<platform::PreferenceStore>();
        EXPECT_FLOAT_EQ(prefs.GetFloat("Character1x", 0), leftAt.x);
        EXPECT_FLOAT_EQ(prefs.GetFloat("Character1y", 0), leftAt.y);
    }

    struct Look {
        const char* shot;
        float x, y;  // where to look, as fractions from the top left
        bool (*seen)(Rgb);
        const char* what;
    };
    const Look looks[] = {
        {"map_start", 0.5f, 0.15f, [](Rgb c) { return c.b > c.r + 40; }, "the sky over the town"},
        {"map_loading", 0.4f, 0.785f, [](Rgb c) { return c.r > 200 && c.g > 170 && c.b < 180; },
         "the loading bar's yellow fill"},
        {"map_dressing", 0.5f, 0.8f, [](Rgb c) { return c.r > 200 && c.r > c.b + 20; },
         "Mia, bare, in her scene"},
        {"map_dressed", 0.5f, 0.7f, [](Rgb c) { return c.b > c.r + 60; }, "the blue dress on Mia"},
        {"map_back", 0.219f, 0.78f, [](Rgb c) { return c.b > c.r + 60; }, "the blue dress on Mia on the map"},
    };
    for (const Look& look : looks) {
        Picture picture(data / (std::string(look.shot) + ".png"));
        ASSERT_TRUE(picture.loaded()) << look.shot;
        const Rgb c = picture.At(look.x, look.y);
        EXPECT_TRUE(look.seen(c)) << look.shot << " should show " << look.what << "; the pixel is " << c.r
                                  << ", " << c.g << ", " << c.b;
    }

    platform::AppOptions again = Options();
    again.frames = 10;
    platform::App app(again);
    InstallGame(app.world());
    auto log = std::make_shared<platform::CaptureLogSink>();
    app.world().log().AddSink(log);
    ASSERT_EQ(app.Run(), 0);

    ExpectNoErrors(*log);
    EXPECT_EQ(app.world().activeScene().name(), "Map");
    EXPECT_THAT(Worn(app.world(), "Character1"),
                UnorderedElementsAre("Hair_Long_Honey(Clone)", "Dress_Sundress_Flowers_Sky(Clone)"));
    EXPECT_THAT(Worn(app.world(), "Character2"), ElementsAre());
    for (Character* c : app.world().FindObjectsOfType<Character>()) {
        if (c->name() != "Character1") continue;
        EXPECT_NEAR(c->transform().position().x, leftAt.x, 1e-3);
        EXPECT_NEAR(c->transform().position().y, leftAt.y, 1e-3);
    }
}

TEST_F(MapTest, ADamagedOutfitFileGivesOneLineLeavesHerBareAndIsKeptAside) {
    std::filesystem::create_directories(data / "Characters");
    std::ofstream(data / "Characters/Character1.json") << R"({"list_Clothes": [{"clothName": )";
    platform::AppOptions options = Options();
    options.frames = 10;
    platform::App app(options);
    InstallGame(app.world());
    auto log = std::make_shared<platform::CaptureLogSink>();
    app.world().log().AddSink(log);

    ASSERT_EQ(app.Run(), 0);

    std::vector<std::string> errors;
    for (const auto& line : log->lines()) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_THAT(errors, ElementsAre(::testing::HasSubstr("Character1.json")));
    EXPECT_THAT(Worn(app.world(), "Character1"), ElementsAre());
    EXPECT_TRUE(std::filesystem::exists(data / "Characters/Character1.json.damaged"));
}

}  // namespace
}  // namespace game
