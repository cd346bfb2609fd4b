/*
 * Checks that what happens in a dressing scene carries over to the map and to a later start of the
 * game. The first test plays a script that dresses Mia, then starts a second game on the same data
 * folder and expects the same clothes and position. The second test starts the game on a broken
 * outfit file instead. Both read clothes from the characters' child objects, so they check what
 * the scene holds and not just what was saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "ExampleRun.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"
#include "util/JsonData.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {
namespace {

using e2e::ExampleRun;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The character of that name in the scene.
Character& Named(platform::World& world, const std::string& name) {
    // The reference points into the world, so it must not be used after the app that owns the
    // world is gone. A missing character throws, which fails the test at once instead of handing
    // back a null to check.
    for (Character* c : world.FindObjectsOfType<Character>()) {
        if (c->name() == name) return *c;
    }
    throw std::runtime_error("no character " + name);
}

// The names of the items it wears (on the map: the clones of their templates).
std::vector<std::string> Worn(Character& character) {
    std::vector<std::string> names;
    for (DecorItem* item : character.GetComponentsInChildren<DecorItem>(true))
        names.push_back(item->name());
    return names;
}

// Only lines of level Error count; warnings do not fail a test.
std::vector<std::string> Errors(const std::vector<platform::LogLine>& lines) {
    std::vector<std::string> errors;
    for (const auto& line : lines) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

// The game started again on a data folder, for a few frames.
class Restart {
  public:
    explicit Restart(const std::filesystem::path& data) : app_(Options(data)) {
        InstallGame(app_.world());
        // The sink already exists here although it is declared after the app, because all members
        // are initialised before the constructor's body runs.
        app_.world().log().AddSink(log_);
    }
    platform::App& app() { return app_; }
    const std::vector<platform::LogLine>& logLines() const { return log_->lines(); }

  private:
    static platform::AppOptions Options(const std::filesystem::path& data) {
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = 0.1f;
        options.seed = 1;
        options.dataDir = data;
        // With no script to play, the frame count ends the run: 10 frames of 0.1 seconds make one
        // second of game time.
        options.frames = 10;
        return options;
    }

    platform::App app_;
    std::shared_ptr<platform::CaptureLogSink> log_ = std::make_shared<platform::CaptureLogSink>();
};

TEST(MapTest, ExampleScriptDressesMiaFromTheMapAndASecondRunShowsHerWhereSheWasLeft) {
    // No scene is named, so the game opens on the first of the build list, the map.
    ExampleRun run("docs/examples/map.txt");
    ASSERT_EQ(run.app().Run(), 0);

    EXPECT_THAT(Errors(run.logLines()), IsEmpty());
    EXPECT_EQ(run.world().activeScene().name(), "Map");
    std::vector<std::string> saved;
    for (const auto& c :
         JsonData::LoadFile<CharacterSavedParams>((run.data() / "Characters/Character1").string())
             .list_Clothes)
        saved.push_back(c.clothName);
    EXPECT_THAT(saved, ElementsAre("Hair_Long_Honey", "Dress_Sundress_Flowers_Sky"));
    Character& mia = Named(run.world(), "Character1");
    // The map dresses her in clones of the templates, hence the suffix that the saved names lack.
    // The order of child objects is left open, unlike the order in the file.
    EXPECT_THAT(Worn(mia),
                UnorderedElementsAre("Hair_Long_Honey(Clone)", "Dress_Sundress_Flowers_Sky(Clone)"));
    // A copy, kept to compare with both the stored preferences and the second game's position.
    const platform::Vector3 leftAt = mia.transform().position();
    EXPECT_GT(platform::Vector2::Distance(leftAt.xy(), {-5.0f, -4.2f}), 1.0f) << "Mia left her spot";
    const auto& prefs = run.world().GetService<platform::PreferenceStore>();
    EXPECT_FLOAT_EQ(prefs.GetFloat("Character1x", 0), leftAt.x);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Character1y", 0), leftAt.y);
    EXPECT_THAT(
        run.Unseen({
            {"map_start", 0.5f, 0.15f, [](e2e::Rgb c) { return c.b > c.r + 40; }, "the sky over the town"},
            {"map_loading", 0.4f, 0.785f, [](e2e::Rgb c) { return c.r > 200 && c.g > 170 && c.b < 180; },
             "the loading bar's yellow fill"},
            {"map_dressing", 0.5f, 0.8f, [](e2e::Rgb c) { return c.r > 200 && c.r > c.b + 20; },
             "Mia, bare, in her scene"},
            {"map_dressed", 0.5f, 0.7f, [](e2e::Rgb c) { return c.b > c.r + 60; }, "the blue dress on Mia"},
            {"map_back", 0.219f, 0.78f, [](e2e::Rgb c) { return c.b > c.r + 60; },
             "the blue dress on Mia on the map"},
        }),
        IsEmpty());

    // Must start while the first run still exists, because the data folder is removed along with
    // that run.
    Restart again(run.data());
    ASSERT_EQ(again.app().Run(), 0);

    EXPECT_THAT(Errors(again.logLines()), IsEmpty());
    EXPECT_EQ(again.app().world().activeScene().name(), "Map");
    Character& miaAgain = Named(again.app().world(), "Character1");
    EXPECT_THAT(Worn(miaAgain),
                UnorderedElementsAre("Hair_Long_Honey(Clone)", "Dress_Sundress_Flowers_Sky(Clone)"));
    // Nobody dressed this character, so clothes here would mean that one outfit had been given to
    // the wrong character.
    EXPECT_THAT(Worn(Named(again.app().world(), "Character2")), IsEmpty());
    EXPECT_NEAR(miaAgain.transform().position().x, leftAt.x, 1e-3);
    EXPECT_NEAR(miaAgain.transform().position().y, leftAt.y, 1e-3);
}

TEST(MapTest, ADamagedOutfitFileGivesOneLineLeavesHerBareAndIsKeptAside) {
    platform::testing::TempFolder folder{"dressup-e2e-map-"};
    std::filesystem::create_directories(folder.path() / "Characters");
    // The JSON breaks off in the middle of an entry. The stream is a temporary, so the text is
    // written and the file closed at the end of this statement, before the game opens it. The
    // folder is made first because a stream does not create one.
    std::ofstream(folder.path() / "Characters/Character1.json") << R"({"list_Clothes": [{"clothName": )";
    Restart run(folder.path());
    ASSERT_EQ(run.app().Run(), 0);

    // Exactly one error line is allowed, and it has to name the file; a second report of the same
    // damage would fail here.
    EXPECT_THAT(Errors(run.logLines()), ElementsAre(::testing::HasSubstr("Character1.json")));
    EXPECT_THAT(Worn(Named(run.app().world(), "Character1")), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Characters/Character1.json.damaged"));
}

}  // namespace
}  // namespace game
