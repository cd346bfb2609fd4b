/*
 * Checks how a free name is turned into one part of a file path. Tables of names cover those kept
 * as they are and those that get escaped, a further test makes sure that unsafe names stay
 * distinct, and the last one saves a record under such a name and looks at where the file landed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/CaseName.h"
#include "support/TestWorld.h"
#include "util/JsonData.h"
#include "util/SafeFileName.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct NameCase {
    std::string name;
    std::string part;
};
class SafeFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeFileNameTest, KeepsSafeNamesAndEscapesTheRest) {
    EXPECT_EQ(SafeFileName::Of(GetParam().name), GetParam().part);
}

// Dots and percent signs are harmless here, so the name stays as it is: "50%" keeps its sign as
// nothing else in it needs escaping.
INSTANTIATE_TEST_SUITE_P(Safe, SafeFileNameTest,
                         ::testing::Values(NameCase{"Girl1", "Girl1"}, NameCase{"Bow (2)", "Bow (2)"},
                                           NameCase{"Юбка", "Юбка"}, NameCase{"a..b", "a..b"},
                                           NameCase{"...", "..."}, NameCase{".hidden", ".hidden"},
                                           NameCase{"50%", "50%"}, NameCase{"Hat.json", "Hat.json"}),
                         platform::testing::NamedBy(&NameCase::name));

// Separators and zero bytes become a percent sign and two hex digits. Once a name needs this, its
// own percent signs are escaped as well: "50%/x" gives "50%25%2Fx". "." and ".." are escaped only
// as whole names, and an empty name becomes "%". The suffix s keeps the text after the zero byte,
// where a plain literal would end.
INSTANTIATE_TEST_SUITE_P(Unsafe, SafeFileNameTest,
                         ::testing::Values(NameCase{"a/b", "a%2Fb"},
                                           NameCase{"../../prefs", "..%2F..%2Fprefs"},
                                           NameCase{"/etc/passwd", "%2Fetc%2Fpasswd"},
                                           NameCase{"a\\b", "a%5Cb"}, NameCase{"..", "%2E%2E"},
                                           NameCase{".", "%2E"}, NameCase{"", "%"},
                                           NameCase{"a\0b"s, "a%00b"}, NameCase{"50%/x", "50%25%2Fx"}),
                         platform::testing::NamedBy(&NameCase::name));

TEST(SafeFileNameTest, DifferentUnsafeNamesNeverShareAFile) {
    // Near misses on purpose: "a/b" gives "a%2Fb", while "a%2Fb/" gives "a%252Fb%2F" because its
    // percent sign is escaped too.
    const std::vector<std::string> unsafe{"a/b", "a\\b", "a%2Fb/", "a%/b",  "a/%b", "/",  "//", "\\",
                                          ".",   "..",   "",       "a\0b"s, "%2E/", "./", "../"};
    std::set<std::string> parts;
    for (const std::string& name : unsafe) {
        const std::string part = SafeFileName::Of(name);
        EXPECT_EQ(part.find_first_of("/\\\0"s), std::string::npos) << name;
        EXPECT_NE(part, ".");
        EXPECT_NE(part, "..");
        parts.insert(part);
    }
    // The set drops repeats, so equal sizes mean that no two names gave the same part.
    EXPECT_EQ(parts.size(), unsafe.size());
}

TEST(SafeFileNameTest, AnOutfitUnderAnUnsafeNameStaysInItsFolder) {
    platform::testing::TestWorld t;
    const fs::path characters = t.dataDir() / "Characters";
    // Unescaped, the two steps up would lead out of the data folder.
    const std::string path = (characters / SafeFileName::Of("../../Escape")).string();
    const CharacterSavedParams outfit{{{"Hat3"}}};
    JsonData::Save(path, outfit);

    std::vector<fs::path> files;
    // Searches the whole data folder, so a file that landed beside "Characters" would show up as
    // well.
    for (const auto& e : fs::recursive_directory_iterator(t.dataDir())) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    // The dots stay because only the separators had to go; the ending is added by the save.
    EXPECT_THAT(files, ::testing::ElementsAre(characters / "..%2F..%2FEscape.json"));
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(path), outfit);
}

}  // namespace
}  // namespace game
