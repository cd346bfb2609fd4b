/*
 * Checks how the folder for saved data is chosen, created and tidied up. The default path comes
 * from a lookup function handed in, so its cases run on a map of variables instead of the process
 * environment. The other tests construct a PersistentDataFolder on a path below the TestWorld's
 * data folder; its constructor creates the folder, removes leftovers and reports, so files must be
 * in place before it runs, and the outcome is read from the disk and the engine lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>

#include "platform/storage/PersistentDataFolder.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

void WriteFile(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{}";
}

// A variable missing from env is unset, which differs from one set to an empty text; an empty
// expected path means that no default folder can be given.
struct DefaultCase {
    std::map<std::string, std::string> env;
    std::string expected;
};

void PrintTo(const DefaultCase& c, std::ostream* os) {
    for (const auto& [k, v] : c.env)
        *os << k << '=' << v << ' ';
}

class DefaultDataFolderTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultDataFolderTest, FollowsTheXdgRules) {
    const auto& env = GetParam().env;
    // Answers as getenv does, with null for an unset variable; the pointer it returns points into
    // the test's parameter, which outlives the call.
    const auto lookup = [&](const char* name) -> const char* {
        auto it = env.find(name);
        return it != env.end() ? it->second.c_str() : nullptr;
    };
    EXPECT_EQ(PersistentDataFolder::DefaultPath(lookup), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultDataFolderTest,
    ::testing::Values(
        DefaultCase{{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/kid"}}, "/data/dressup"},
        DefaultCase{{{"HOME", "/home/kid"}}, "/home/kid/.local/share/dressup"},
        DefaultCase{{{"XDG_DATA_HOME", ""}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/dressup"},
        // A relative data home is not valid and is ignored.
        DefaultCase{{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/dressup"},
        DefaultCase{{{"HOME", "kid"}}, ""}, DefaultCase{{}, ""}),
    [](const auto& p) {
        // Spells out a variable set to nothing as "empty", so that its case reads differently from
        // the one with the variable unset.
        std::string env;
        for (const auto& variable : p.param.env)
            env += variable.first + " " + (variable.second.empty() ? "empty" : variable.second) + " ";
        return CaseName(p.index, env);
    });

TEST(PersistentDataFolderTest, ChosenFolderIsCreatedWhenMissing) {
    TestWorld t;
    EXPECT_EQ(t->GetService<PersistentDataFolder>().path(), t.dataDir());

    const auto nested = t.dataDir() / "saves" / "slot1";
    PersistentDataFolder folder(t.world(), nested);
    EXPECT_EQ(folder.path(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_THAT(t.engineLines(), SizeIs(0));
}

TEST(PersistentDataFolderTest, TemporaryFilesOfSavesCutShortAreRemovedAtStartUp) {
    namespace fs = std::filesystem;
    TestWorld t;
    const fs::path dir = t.dataDir() / "game";
    const std::string me = std::to_string(getpid());
    const std::string gone = "2147483647";  // beyond any process id
    // The first two are stale by their process id alone, though just written; the last two only by
    // their age.
    const std::vector<std::string> stale = {
        "prefs.json.saving-" + gone + "-a1B2c3.tmp", "Characters/Girl1.json.saving-" + gone + "-XyZ789.tmp",
        "Game_Character1/Hair/Bow.json.saving-" + me + "-old123.tmp",  // hours old
        "Pictures/Mia_1.png.tmp",                                      // an earlier saver's, hours old
    };
    const std::vector<std::string> kept = {
        "prefs.json",
        "prefs.json.saving-" + me + "-now456.tmp",  // a save of a running game
        "notes.tmp",
        "Characters/Girl1.json.saving-someone-abcdef.tmp",
        "Pictures/Mia_2.png.tmp",  // an earlier saver's, perhaps at work
    };
    for (const auto& name : stale)
        WriteFile(dir / name);
    for (const auto& name : kept)
        WriteFile(dir / name);
    // Picks by position, so the order of the list above matters, and runs after the writing, which
    // would set the time to now again.
    for (const auto& old : {stale[2], stale[3]})
        fs::last_write_time(dir / old, fs::file_time_type::clock::now() - std::chrono::hours(2));

    PersistentDataFolder folder(t.world(), dir);
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept)
        EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_THAT(t.engineLines(), ElementsAre(HasSubstr("removed the temporary files of 4 saves cut short")));
}

TEST(PersistentDataFolderTest, FolderThatCannotBeMadeIsReported) {
    TestWorld t;
    // A regular file as the parent makes creation fail whatever the user's rights, even for root.
    const auto blocked = t.dataDir() / "file";
    std::ofstream(blocked) << "not a folder";
    PersistentDataFolder folder(t.world(), blocked / "inside");
    ASSERT_THAT(t.engineLines(), SizeIs(1));
    EXPECT_THAT(t.engineLines()[0], HasSubstr((blocked / "inside").string()));
}

}  // namespace
}  // namespace platform::testing
