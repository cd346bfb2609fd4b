#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/storage/PersistentDataFolder.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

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

TEST(PersistentDataFolderTest, FolderThatCannotBeMadeIsReported) {
    TestWorld t;
    const auto blocked = t.dataDir() / "file";
    std::ofstream(blocked) << "not a folder";
    PersistentDataFolder folder(t.world(), blocked / "inside");
    ASSERT_THAT(t.engineLines(), SizeIs(1));
    EXPECT_THAT(t.engineLines()[0], HasSubstr((blocked / "inside").string()));
}

}  // namespace
}  // namespace platform::testing
