/*
 * Checks the match-3 table loader and content builder against the committed assets and against
 * small tables made on the spot. The rebuild test loads the committed tables, has the builder
 * write into a temporary assets folder and compares both ways: what was written must equal the
 * committed file, and what is committed must have been written. The fault tests write three JSON
 * tables to a temporary folder, load them and compare the messages. The build list test works on
 * values in memory alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "Match3Content.h"
#include "Match3Data.h"

namespace match3content {
namespace {

namespace fs = std::filesystem;

// Gives the raw bytes, or an empty string when the file cannot be opened, so a non-empty file with
// no committed twin counts as differing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// An assets folder that shares the game's content but for the match-3 output, which the builder
// writes afresh.
class FreshAssets {
  public:
    // The `Resources` and `Scenes` folders are real ones, so new files in them stay in the
    // temporary tree; only their neighbours are links.
    FreshAssets() {
        std::random_device rd;
        root = fs::temp_directory_path() / ("match3-content-" + std::to_string(rd()));
        const fs::path real = DRESSUP_ASSETS_DIR;
        fs::create_directories(root / "Resources");
        fs::create_directories(root / "Scenes");
        for (const auto& e : fs::directory_iterator(real / "Resources")) {
            // A link to `Match3` would send the builder's output into the committed folder, so
            // this one entry is left out.
            if (e.path().filename() != "Match3")
                fs::create_directory_symlink(e.path(), root / "Resources" / e.path().filename());
        }
        fs::create_directory_symlink(real / "Settings", root / "Settings");
        // Copied, not linked, because writing through a link would change the committed list.
        fs::copy_file(real / "Scenes" / "BuildList.json", root / "Scenes" / "BuildList.json");
    }
    ~FreshAssets() {
        // `remove_all` deletes the links themselves and does not follow them, so the game's
        // content stays. The error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST(Match3ContentTest, TheBuilderRemakesEveryCommittedFileByteForByte) {
    const LoadedMatch3Data loaded = LoadMatch3Data(MATCH3_DATA_DIR);
    ASSERT_TRUE(loaded.data) << loaded.errors.front();
    FreshAssets fresh;
    const WrittenContent written = WriteMatch3Content(*loaded.data, fresh.root);
    EXPECT_THAT(written.errors, ::testing::IsEmpty());

    const fs::path real = DRESSUP_ASSETS_DIR;
    for (const std::string& file : written.files)
        EXPECT_EQ(ReadFile(fresh.root / file), ReadFile(real / file)) << file << " differs: run match3gen";
    // Now the other way round: a committed file the builder did not write is stale. Paths are made
    // relative to the assets folder, with forward slashes, to match the entries of
    // `written.files`.
    const std::set<std::string> made(written.files.begin(), written.files.end());
    for (const auto& e : fs::recursive_directory_iterator(real / "Resources" / "Match3")) {
        if (!e.is_regular_file()) continue;
        EXPECT_TRUE(made.contains(fs::relative(e.path(), real).generic_string()))
            << e.path() << " is no longer made: run match3gen";
    }
    for (const auto& e : fs::directory_iterator(real / "Scenes")) {
        const std::string name = e.path().filename().string();
        // Other scenes share this folder, so the prefix decides which ones the match-3 builder
        // answers for.
        if (!name.starts_with("Match3_")) continue;
        EXPECT_TRUE(made.contains("Scenes/" + name)) << name << " is no longer made: run match3gen";
    }
}

// Listed scenes keep their places, stale match-3 scenes go, and new ones follow at the end.
TEST(Match3ContentTest, TheMatch3ScenesKeepTheirPlacesAndNewOnesComeLast) {
    Match3Data data;
    data.levelSelect = "Match3_Levels";
    data.levels = {LevelRow{"Match3_Level1", "", {}, {}}, LevelRow{"Match3_Level2", "", {}, {}}};
    // `Match3_Level1` stays second, `Match3_Old` is dropped because the data does not name it, and
    // the two unlisted scenes are added with the level select before the level.
    EXPECT_THAT(
        BuildListWithMatch3({"Map", "Match3_Level1", "Match3_Old", "Game_Character1"}, data),
        ::testing::ElementsAre("Map", "Match3_Level1", "Game_Character1", "Match3_Levels", "Match3_Level2"));
}

// The tables of one colour, "A", with this level select and these levels.
LoadedMatch3Data LoadTables(const std::string& levelSelect, const std::string& levels) {
    std::random_device rd;
    const fs::path dir = fs::temp_directory_path() / ("match3-data-" + std::to_string(rd()));
    fs::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the tables are
    // complete on disk before they are loaded. Both arguments go into the JSON unescaped: `levels`
    // must be the finished text of the array's elements.
    std::ofstream(dir / "pieces.json") << R"({"colours": [{"letter": "A", "name": "a", "art": "Red"}]})";
    std::ofstream(dir / "effects.json") << R"({"effects": []})";
    std::ofstream(dir / "levels.json") << R"({"board": {"gap": 1, "swappingTime": 0.8, "fallingDuration": 0.5,
        "fallingEase": "OutQuad"}, "levelSelect": ")"
                                       << levelSelect << R"(", "levels": [)" << levels << "]}";
    LoadedMatch3Data loaded = LoadMatch3Data(dir);
    fs::remove_all(dir);
    return loaded;
}

TEST(Match3ContentTest, BadTablesAreReportedWithTheLevelAndRow) {
    // One load reports all four faults. Rows count from 0, so "1x" is row 1 and is wrong twice: 2
    // cells against 3, and a letter among the digits. The single jelly row faces two cell rows,
    // and only "A" is in the piece table.
    const LoadedMatch3Data loaded =
        LoadTables("S", R"({"scene": "L", "colours": "AZ", "cells": ["111", "1x"], "jelly": ["000"]})");
    EXPECT_FALSE(loaded.data);
    EXPECT_THAT(loaded.errors, ::testing::UnorderedElementsAre(
                                   "L: cells row 1 has 2 cells, the first row 3",
                                   "L: cells row 1 holds 'x', not a digit from 0 to 3",
                                   "L: jelly has 1 rows, cells 2", "L: there is no piece colour 'Z'"));
}

// A scene name is a file name in the scenes folder: one that would lead out of the assets folder
// is refused before anything is written.
TEST(Match3ContentTest, ASceneNameThatIsNoPlainNameIsRefused) {
    const LoadedMatch3Data loaded =
        LoadTables("/tmp/Select", R"({"scene": "../../Escaped", "colours": "A", "cells": ["111"]})");
    // Without data there is nothing to hand to the builder. Both names are reported, the level
    // select's and the level's.
    EXPECT_FALSE(loaded.data);
    EXPECT_THAT(
        loaded.errors,
        ::testing::UnorderedElementsAre(
            R"(levels.json: the scene name "/tmp/Select" must be letters, digits, "_" and "-" only)",
            R"(levels.json: the scene name "../../Escaped" must be letters, digits, "_" and "-" only)"));
}

}  // namespace
}  // namespace match3content
