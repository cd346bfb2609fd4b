/*
 * Tests the map by what outlives a run: outfits, places and progress kept in a data folder. One
 * test plays the example script and opens a second game on the same folder, one starts on a broken
 * outfit file, and one prepares a folder with progress and resets it through the parents' corner.
 * ExampleRun drives the scripted games and Restart the unscripted ones; both collect the log, so
 * that a run can be checked for errors as well as for its state.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "ExampleRun.h"
#include "flow/MapButtonPlay.h"
#include "parents/ParentalGate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiText.h"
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
    for (Character* c : world.FindObjectsOfType<Character>()) {
        if (c->name() == name) return *c;
    }
    // Throwing lets callers use the reference without a null check; a missing character fails the
    // test with its name.
    throw std::runtime_error("no character " + name);
}

// The names of the items it wears (on the map: the clones of their templates).
std::vector<std::string> Worn(Character& character) {
    std::vector<std::string> names;
    // Reads the items from the character's children rather than from a list it keeps, so this sees
    // what really hangs on the figure. Callers with several items compare without regard to order.
    for (DecorItem* item : character.GetComponentsInChildren<DecorItem>(true))
        names.push_back(item->name());
    return names;
}

// Takes the lines instead of a run, so that it serves ExampleRun and Restart alike.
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
    // The sink is added before the caller can call Run, so errors from loading the saved data
    // during the frames are captured.
    explicit Restart(const std::filesystem::path& data) : app_(Options(data)) {
        InstallGame(app_.world());
        app_.world().log().AddSink(log_);
    }
    platform::App& app() { return app_; }
    const std::vector<platform::LogLine>& logLines() const { return log_->lines(); }

  private:
    // With neither script nor scene set, the game opens where the build list begins, the map. Ten
    // frames of 0.1 s are one second of game time, enough for the friends to be dressed from their
    // files.
    static platform::AppOptions Options(const std::filesystem::path& data) {
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = 0.1f;
        options.seed = 1;
        options.dataDir = data;
        options.frames = 10;
        return options;
    }

    platform::App app_;
    std::shared_ptr<platform::CaptureLogSink> log_ = std::make_shared<platform::CaptureLogSink>();
};

TEST(MapTest, ExampleScriptDressesMiaFromTheMapAndASecondRunShowsHerWhereSheWasLeft) {
    // No scene is given, so the script starts on the map and has to enter Mia's scene by itself.
    ExampleRun run("docs/examples/map.txt");
    ASSERT_EQ(run.app().Run(), 0);

    EXPECT_THAT(Errors(run.logLines()), IsEmpty());
    EXPECT_EQ(run.world().activeScene().name(), "Map");
    std::vector<std::string> saved;
    for (const auto& c :
         JsonData::LoadFile<CharacterSavedParams>((run.data() / "Characters/Character1").string())
             .list_Clothes)
        saved.push_back(c.clothName);
    // The file is compared in order, the items on the map below in any order.
    EXPECT_THAT(saved, ElementsAre("Hair_Long_Honey", "Dress_Sundress_Flowers_Sky"));
    Character& mia = Named(run.world(), "Character1");
    EXPECT_THAT(Worn(mia),
                UnorderedElementsAre("Hair_Long_Honey(Clone)", "Dress_Sundress_Flowers_Sky(Clone)"));
    // Kept as a value, since the second game's position is compared with it at the end.
    const platform::Vector3 leftAt = mia.transform().position();
    // The point is her own starting spot. Without this check the later comparison would also pass
    // if she had never been moved and nothing had been stored.
    EXPECT_GT(platform::Vector2::Distance(leftAt.xy(), {-5.0f, -4.2f}), 1.0f) << "Mia left her spot";
    const auto& prefs = run.world().GetService<platform::PreferenceStore>();
    // The place is stored as two floats under the character's name followed by x and y.
    EXPECT_FLOAT_EQ(prefs.GetFloat("Character1x", 0), leftAt.x);
    EXPECT_FLOAT_EQ(prefs.GetFloat("Character1y", 0), leftAt.y);
    EXPECT_THAT(
        run.Unseen({
            {"map_start", 0.5f, 0.15f, [](e2e::Rgb c) { return c.b > c.r + 40; }, "the sky over the town"},
            {"map_start", 0.912f, 0.28f, [](e2e::Rgb c) { return c.g > c.r + 60 && c.b > c.r + 60; },
             "the teal gallery button under the match-3 button"},
            {"map_start", 0.94f, 0.88f, [](e2e::Rgb c) { return c.b > c.r + 40 && c.g < 120; },
             "the grown-ups' navy gear in the bottom right corner"},
            {"map_loading", 0.4f, 0.785f, [](e2e::Rgb c) { return c.r > 200 && c.g > 170 && c.b < 180; },
             "the loading bar's yellow fill"},
            {"map_dressing", 0.48f, 0.7f, [](e2e::Rgb c) { return c.r > 200 && c.r > c.b + 20; },
             "Mia, bare, in her scene"},
            {"map_dressed", 0.5f, 0.6f, [](e2e::Rgb c) { return c.b > c.r + 60; }, "the blue dress on Mia"},
            {"map_back", 0.219f, 0.78f, [](e2e::Rgb c) { return c.b > c.r + 60; },
             "the blue dress on Mia on the map"},
        }),
        IsEmpty());

    // The first run must still exist here: its temporary folder goes away with it, and the second
    // game reads that folder. Declared later, the second game is also destroyed first.
    Restart again(run.data());
    ASSERT_EQ(again.app().Run(), 0);

    EXPECT_THAT(Errors(again.logLines()), IsEmpty());
    EXPECT_EQ(again.app().world().activeScene().name(), "Map");
    Character& miaAgain = Named(again.app().world(), "Character1");
    EXPECT_THAT(Worn(miaAgain),
                UnorderedElementsAre("Hair_Long_Honey(Clone)", "Dress_Sundress_Flowers_Sky(Clone)"));
    // A friend nobody dressed stays bare, so Mia's outfit was not given to everyone.
    EXPECT_THAT(Worn(Named(again.app().world(), "Character2")), IsEmpty());
    // Compared with a small tolerance, as the position has been through the stored preferences.
    EXPECT_NEAR(miaAgain.transform().position().x, leftAt.x, 1e-3);
    EXPECT_NEAR(miaAgain.transform().position().y, leftAt.y, 1e-3);
}

TEST(MapTest, ADamagedOutfitFileGivesOneLineLeavesHerBareAndIsKeptAside) {
    platform::testing::TempFolder folder{"dressup-e2e-map-"};
    std::filesystem::create_directories(folder.path() / "Characters");
    // The JSON breaks off in the middle of an item. The temporary stream closes at the end of this
    // statement, so the text is on disk before the game starts.
    std::ofstream(folder.path() / "Characters/Character1.json") << R"({"list_Clothes": [{"clothName": )";
    Restart run(folder.path());
    ASSERT_EQ(run.app().Run(), 0);

    // Exactly one error is allowed, and it must name the file; a second line about the same damage
    // would fail.
    EXPECT_THAT(Errors(run.logLines()), ElementsAre(::testing::HasSubstr("Character1.json")));
    EXPECT_THAT(Worn(Named(run.app().world(), "Character1")), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Characters/Character1.json.damaged"));
}

// A grown-up sets calm mode, the music and Portuguese and then resets the progress from the map's
// gear: after the gate and two yeses the map starts again with the three friends bare on their own
// spots, level and coins at nothing and Leo locked again, now in Portuguese; the pictures and the
// settings stay.
TEST(MapTest, AResetFromTheMapsCornerLeavesTheFriendsBareAndTheProgressAtTheStart) {
    platform::testing::TempFolder folder{"dressup-e2e-map-reset-"};
    // A subfolder for the data keeps the script file out of what the game reads and resets.
    const std::filesystem::path data = folder.path() / "data";
    const std::filesystem::path script = folder.path() / "reset.txt";
    std::ofstream(script) << e2e::kIntoTheMapsCorner
                          << "tap object MusicDown\n"
                             "tap object ToggleCalmMode\n"
                             "tap object Language_Portuguese\n"
                             "tap object ButtonReset\n"
                             "wait 0.5s\n"
                             "tap object ButtonResetYes\n"
                             "wait 0.5s\n"
                             "tap object ButtonResetYes\n"
                             "wait 2s\n";
    // Everything from here to Run gives the reset something to clear or to spare: an outfit, a
    // picture, a level, coins and a place away from Mia's spot.
    CharacterSavedParams outfit;
    outfit.list_Clothes.push_back({"Hair_Long_Honey"});
    JsonData::Save((data / "Characters/Character1").string(), outfit);
    std::filesystem::create_directories(data / "Pictures");
    // Not a real image; the test asks whether the file still exists, not what it shows.
    std::ofstream(data / "Pictures/2027-01-01_10-00-00_Character1.png") << "kept";
    // The frame length matters: the gate's keys in the shared opening hold for seed 1 with a frame
    // every tenth of a second. The script's absolute path replaces the source folder that
    // ExampleRun would put before it.
    ExampleRun run(script.string(), ExampleRun::Settings{.data = data, .scene = {}, .frameSeconds = 0.1f});
    auto& prefs = run.world().GetService<platform::PreferenceStore>();
    // Set after the world is built but before Run, so the game finds these values when its first
    // frames play.
    prefs.SetInt("CurrentLevel", 2);
    prefs.SetInt("money", 120);
    prefs.SetFloat("Character1x", 1.5f);
    prefs.SetFloat("Character1y", -4.2f);
    int passed = 0;
    auto passes = ParentalGate::OnSPassed.Subscribe([&](GateRequest) { ++passed; });

    ASSERT_EQ(run.app().Run(), 0);

    EXPECT_THAT(run.errors(), IsEmpty());
    // The gate is passed once; the two yeses that follow do not ask for it again.
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(run.world().activeScene().name(), "Map");
    Character& mia = Named(run.world(), "Character1");
    EXPECT_THAT(Worn(mia), IsEmpty());
    EXPECT_NEAR(mia.transform().position().x, -5.0f, 1e-3) << "back on her own spot";
    // HasKey rather than a read, because a read with a default cannot tell a removed key from one
    // holding that value.
    for (const char* key : {"CurrentLevel", "money", "Character1x"})
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    // The fallback of 1 differs from the expected 0.75, so a setting lost in the reset would fail
    // here.
    EXPECT_FLOAT_EQ(prefs.GetFloat("musicVolume", 1), 0.75f) << "the settings stay";
    EXPECT_EQ(prefs.GetInt("calmMode"), 1);
    EXPECT_FALSE(std::filesystem::exists(data / "Characters"));
    EXPECT_TRUE(std::filesystem::exists(data / "Pictures/2027-01-01_10-00-00_Character1.png"));
    const auto* leo = run.world().FindObject("ButtonPlay_Character2")->GetComponent<MapButtonPlay>();
    // Stops the test on null, as the next lines dereference it.
    ASSERT_NE(leo->lockedLook.Get(), nullptr);
    EXPECT_TRUE(leo->lockedLook->activeSelf()) << "Leo's button locked again at level 0";
    const auto* line = leo->lockedLook->transform().Find("TextLevel")->GetComponent<platform::UiText>();
    EXPECT_EQ(line->text, "Abre no nível 1") << "the map that came again speaks Portuguese";
}

}  // namespace
}  // namespace game
