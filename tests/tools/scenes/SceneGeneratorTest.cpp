// The committed scenes, item templates and build list are exactly what the scene builder makes
// from the committed tables, so scenes are changed through the tables and the builder alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "SceneGenerator.h"

namespace scenes {
namespace {

// Serves both as the builder's input folder and as the committed side of the comparison. The test
// that writes files uses a temporary folder instead.
const std::filesystem::path kAssets = DRESSUP_ASSETS_DIR;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loaded on the first call and shared by the tests after it, so a test that changes the tables
// works on a copy. A failed load is reported in whichever test came first, and the others go on
// with what was returned, which may be empty tables.
const SceneTables& CommittedTables() {
    static const SceneTables tables = [] {
        LoadedTables loaded = LoadSceneTables(SCENES_DATA_DIR, kAssets / "Resources");
        // The message is evaluated only on failure, when there is at least one error for `front()`
        // to return.
        EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        return loaded.tables.value_or(SceneTables{});
    }();
    return tables;
}

TEST(SceneGenerator, RecreatesEveryCommittedFileByteForByte) {
    const GeneratedScenes made = GenerateScenes(CommittedTables(), kAssets);
    ASSERT_THAT(made.errors, ::testing::IsEmpty());
    ASSERT_TRUE(made.files.contains("Scenes/BuildList.json"));
    int differing = 0;
    for (const auto& [path, text] : made.files) {
        // The count goes up only for a file that differs, and only the first ten are named. With
        // 25 differing files there are ten messages, and the check after the loop gives the total
        // of 25.
        if (ReadFile(kAssets / path) != text && ++differing <= 10)
            ADD_FAILURE() << "differs from the builder's output (run scenegen): " << path;
    }
    EXPECT_EQ(differing, 0);
    // The reverse check: a file in a folder the builder owns must be among those it made. Keys are
    // joined with "/" to match the paths in `made.files`.
    for (const std::string& folder : OwnedTemplateFolders(CommittedTables())) {
        for (const auto& entry : std::filesystem::directory_iterator(kAssets / folder)) {
            const std::string file = folder + "/" + entry.path().filename().string();
            EXPECT_TRUE(made.files.contains(file)) << "committed but no longer made (run scenegen): " << file;
        }
    }
}

TEST(SceneGenerator, RefusesTablesItCannotBuildAndNamesTheFault) {
    struct Case {
        std::function<void(SceneTables&)> spoil;
        std::string error;
    };
    // Each case spoils one thing and gives the full text of the error expected for it.
    const Case cases[] = {
        {[](SceneTables& t) {
             std::ranges::find(t.scenes, "Game_Character3", &SceneRow::name)->parts.push_back("fountain");
         },
         "scenes.json Game_Character3: no part \"fountain\""},
        {[](SceneTables& t) {
             // `Patched` returns the changed value, so it has to be assigned back to take effect.
             t.map = t.map.Patched({{"background", "Moon"}});
         },
         "backgrounds.json: no background \"Moon\" for the scene Map"},
        {[](SceneTables& t) { t.wardrobe.at("Character1").items.front().name = "../Hat"; },
         "the item \"../Hat\" must be letters, digits and \"_\" only"},
        {[](SceneTables& t) { t.scenes.front().name = "../Escaped"; },
         "scenes.json: the scene name \"../Escaped\" must be letters, digits, \"_\" and \"-\" only"},
        {[](SceneTables& t) { t.characters.at("Character1").background = "Moon"; },
         "backgrounds.json: no background \"Moon\" for the scene Game_Character1"},
        {[](SceneTables& t) { t.wardrobe.at("Character1").items.front().icon.sprite = "Art/Nothing"; },
         "the sprite \"Art/Nothing\" is not in the resource folder"},
        {[](SceneTables& t) {
             t.layout = t.layout.Patched({{"stage", {{"bannerStrip", 0.9}}}});
         },
         "layout.json stage: no room for Character1 between the banner and the top bar"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one fault from leaking into the next. `Contains` allows
        // further errors that follow from the same change.
        SceneTables tables = CommittedTables();
        c.spoil(tables);
        EXPECT_THAT(GenerateScenes(tables, kAssets).errors, ::testing::Contains(c.error));
    }
}

// A layout where a straight pull from a cell to its slot is steeper than a pull may be, which
// would leave an item that only a steep pull (a scroll) reaches, is refused.
TEST(SceneGenerator, RefusesCellsFromWhichAPullToTheSlotWouldBeTooSteep) {
    SceneTables tables = CommittedTables();
    // Only the limit changes; cells and slots stay as committed. Matching part of the message
    // keeps the test independent of which item is named.
    tables.layout = tables.layout.Patched({{"stage", {{"steepestPull", 50}}}});
    EXPECT_THAT(GenerateScenes(tables, kAssets).errors,
                ::testing::Contains(::testing::HasSubstr("to its slot rises")));
}

// Where Kiko stands in her scene as the builder makes it: her scale, and the height of the lowest
// point of anything she wears.
struct Standing {
    float scale = 0.0f;
    float lowest = 0.0f;
};

// Builds the scene in full and reads the result back from its JSON, so the test sees the placement
// the game would load. A failed build or a missing character gives zeros; if both calls do so, the
// caller's "smaller than" check fails.
Standing KikoStanding(const SceneTables& tables) {
    const GeneratedScenes made = GenerateScenes(tables, kAssets);
    EXPECT_THAT(made.errors, ::testing::IsEmpty());
    // An `EXPECT` does not leave the function, and `at` below would throw if the scene were
    // missing.
    if (!made.errors.empty()) return {};
    const auto scene = nlohmann::json::parse(made.files.at("Scenes/Game_Character3.json"));
    for (const auto& root : scene.at("objects")) {
        if (root.at("name") != "Character3") continue;
        const nlohmann::json& t = root.at("transform");
        // A transform without a scale counts as 1; the x value stands for the whole scale.
        const float scale = t.value("scale", nlohmann::json{1, 1, 1}).at(0).get<float>();
        // The wardrobe's reach is relative to the character's root, so it is scaled and then
        // moved. With the root at -2, a scale of 0.5 and a reach down to -4, the lowest point is
        // -2 + 0.5 * -4 = -4.
        return {scale,
                t.at("position").at(1).get<float>() + scale * tables.wardrobe.at("Character3").reachMin.y};
    }
    return {};
}

// Where a character stands follows its art: a taller outfit makes it smaller, and it still stands
// as low as the banner allows.
TEST(SceneGenerator, ATallerWardrobeMakesTheCharacterSmallerWithItsFeetWhereTheyWere) {
    SceneTables tables = CommittedTables();
    const Standing before = KikoStanding(tables);
    // Only the top of the reach moves. As the scale shrinks, the root has to move too: with a
    // reach down to -4, going from 0.5 to 0.4 means the root must sink by 0.4 to keep the feet in
    // place.
    tables.wardrobe.at("Character3").reachMax.y += 3;
    const Standing taller = KikoStanding(tables);
    EXPECT_LT(taller.scale, before.scale);
    EXPECT_NEAR(taller.lowest, before.lowest, 0.02f);
}

TEST(SceneGenerator, ACharacterRowChangesOnlyTheLayoutValuesItNames) {
    SceneTables tables = CommittedTables();
    // The row names a single value, the edge of the item panel.
    tables.characters.at("Character1").layout = nlohmann::json::parse(R"({"itemPanel": {"edge": "right"}})");
    const GeneratedScenes made = GenerateScenes(tables, kAssets);
    ASSERT_THAT(made.errors, ::testing::IsEmpty());
    const auto scene = nlohmann::json::parse(made.files.at("Scenes/Game_Character1.json"));
    // Maps each panel's name to the edge in its `PanelAlign` component; panels without one are
    // left out.
    std::map<std::string, std::string> edges;
    for (const auto& root : scene.at("objects")) {
        if (root.at("name") != "Panels") continue;
        for (const auto& panel : root.at("children")) {
            for (const auto& c : panel.at("components")) {
                if (c.at("type") == "PanelAlign")
                    edges[panel.at("name")] = c.at("fields").at("currentPanelType");
            }
        }
    }
    // The two item panels follow the row, while `MainPanel` keeps its own edge. `at` throws for an
    // absent panel, so one that is missing cannot pass unnoticed.
    EXPECT_EQ(edges.at("Panel_Hair"), "right");
    EXPECT_EQ(edges.at("MenuItems"), "right");
    EXPECT_EQ(edges.at("MainPanel"), "top");
}

// The scenes named to open the list come first, whoever makes them; then the tables' scenes; then
// the other makers' scenes in the order the list had them.
TEST(SceneGenerator, TheBuildListOpensWithTheScenesNamedFirstThenTheTablesScenesThenTheOthers) {
    SceneTables tables;
    tables.scenes = {{"Map", "", {}}, {"Game_Character1", "Character1", {}}};
    tables.notInBuild = {"Demo"};
    tables.buildFirst = {"Map", "Match3_Level1"};
    // `Map` opens the list although the old one lacks it, and `Match3_Level1` is pulled up from
    // the end. `Demo` is dropped as not in the build, and `Match3_Levels` is the one scene left to
    // follow.
    EXPECT_THAT(MergedBuildList(tables, {"Demo", "Match3_Levels", "Game_Character1", "Match3_Level1"}),
                ::testing::ElementsAre("Map", "Match3_Level1", "Game_Character1", "Match3_Levels"));
    // `Match3_Level9` is neither in the tables nor in the old list, so there is no scene to put
    // first.
    tables.buildFirst = {"Map", "Match3_Level9"};
    EXPECT_THROW(MergedBuildList(tables, {"Match3_Level1"}), DataError);
}

TEST(SceneGenerator, WritingReplacesTheFilesAndClearsStaleTemplates) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "scenegen-write-test";
    // The folder name is fixed, so leftovers of an interrupted run are cleared before the test
    // starts.
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out / "Resources/Clothes/Character1");
    // Two files the new set does not hold: the template must go, while the text file, being no
    // template, must stay.
    std::ofstream(out / "Resources/Clothes/Character1/Gone.json") << "{}";
    std::ofstream(out / "Resources/Clothes/Character1/Notes.txt") << "kept";
    const SceneFiles files{{"Scenes/BuildList.json", "{}\n"},
                           {"Resources/Clothes/Character1/Hat.json", "{}\n"}};

    // An empty string means success. The `Scenes` folder does not exist yet, so writing has to
    // create it.
    EXPECT_EQ(WriteSceneFiles(files, CommittedTables(), out), "");

    EXPECT_FALSE(std::filesystem::exists(out / "Resources/Clothes/Character1/Gone.json"));
    EXPECT_TRUE(std::filesystem::exists(out / "Resources/Clothes/Character1/Notes.txt"));
    EXPECT_EQ(ReadFile(out / "Resources/Clothes/Character1/Hat.json"), "{}\n");
    EXPECT_EQ(ReadFile(out / "Scenes/BuildList.json"), "{}\n");
    // Reached even when a check above fails, since `EXPECT` does not end the test.
    std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace scenes
