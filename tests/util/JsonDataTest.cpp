/*
 * Checks the JSON store from the path given by the game to the bytes on disk and back. Records
 * declare their fields by name; Save writes them under a file name ending in ".json", and LoadFile
 * fills a fresh record with what it finds. Much of the code deals with trouble: a failed save must
 * leave the old file, and a damaged file is set aside while the game goes on with a fresh record.
 * Results are judged by the loaded record, by the exact list of files and by the log, whose game
 * lines and engine lines are checked separately.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "creative/DrawableItemParams.h"
#include "support/CaseName.h"
#include "support/FailingWrites.h"
#include "support/TestWorld.h"
#include "util/JsonData.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A record with a field of every kind the store writes.
enum class Kind { Hair = 0, Dress = 6 };
// The unnamed parameter only picks the overload for this enum. The numbers 0 and 6 leave a gap, so
// a 6 in a file is the value and not the place in the list.
constexpr auto EnumMembers(Kind) {
    return std::to_array<platform::EnumMember<Kind>>({{"Hair", Kind::Hair}, {"Dress", Kind::Dress}});
}

struct Entry {
    std::string name;
    Kind kind = Kind::Hair;
    // The texts are the names used in the file, so changing one here means that older files no
    // longer match.
    static void DeclareFields(platform::Fields<Entry>& f) {
        f.Add("name", &Entry::name).Add("kind", &Entry::kind);
    }
    bool operator==(const Entry&) const = default;
};

// The defaults are mostly not zero, so a test can tell a field left alone from one that was reset.
struct Sample {
    std::string title = "untitled";
    int coins = 3;
    float speed = 0.5f;
    bool locked = false;
    Kind kind = Kind::Hair;
    platform::Color tint = platform::Color::white();
    Entry main;
    std::vector<Entry> entries;
    std::vector<int> counts;
    // Three states have to stay apart: no text, an empty text and a filled one.
    std::optional<std::string> note;
    // The order of these calls is the order in the file, which a test compares as text. A member
    // left out here would be neither saved nor loaded.
    static void DeclareFields(platform::Fields<Sample>& f) {
        f.Add("title", &Sample::title)
            .Add("coins", &Sample::coins)
            .Add("speed", &Sample::speed)
            .Add("locked", &Sample::locked)
            .Add("kind", &Sample::kind)
            .Add("tint", &Sample::tint)
            .Add("main", &Sample::main)
            .Add("entries", &Sample::entries)
            .Add("counts", &Sample::counts)
            .Add("note", &Sample::note);
    }
    bool operator==(const Sample&) const = default;
};

// Gives each field a value other than its default, so a field lost on the way shows up in the
// comparison. A new field of Sample needs a value here too.
Sample FilledSample() {
    Sample s;
    s.title = "Шапка";
    s.coins = -12;
    s.speed = 0.1f;
    s.locked = true;
    s.kind = Kind::Dress;
    s.tint = {1, 0.5f, 0, 0.25f};
    s.main = {"Hat3", Kind::Dress};
    s.entries = {{"Dress1", Kind::Hair}, {"Shoes", Kind::Dress}};
    s.counts = {1, 2};
    // Empty but present, to be told apart from the default, which is no text at all.
    s.note = "";
    return s;
}

class JsonDataTest : public ::testing::Test {
  protected:
    platform::testing::TestWorld t;
    // Must be declared after t, because members are made in this order and the path comes from the
    // world. The folder itself is not created, and some tests rely on that.
    fs::path root = t.dataDir() / "saves";

    std::string At(const std::string& relative) const { return (root / relative).string(); }

    static std::string ReadText(const fs::path& file) {
        // Binary mode keeps line ends as they are, so the text compared is exactly what is on
        // disk. A missing file reads as an empty text.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteText(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the helper returns.
        std::ofstream(file, std::ios::binary) << text;
    }

    // Every file under the store's folder, relative to it.
    std::vector<std::string> FilesUnderRoot() const {
        std::vector<std::string> out;
        // Without this check the iterator would throw on a folder that was never made.
        if (!fs::exists(root)) return out;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.is_regular_file()) out.push_back(fs::relative(e.path(), root).generic_string());
        }
        // The file system lists entries in no fixed order; sorting makes exact comparisons
        // possible.
        std::sort(out.begin(), out.end());
        return out;
    }
};

struct NameRuleCase {
    std::string given;
    std::string written;
};
class JsonDataFileNameTest : public JsonDataTest, public ::testing::WithParamInterface<NameRuleCase> {};

TEST_P(JsonDataFileNameTest, SavesUnderTheRuleAndLoadsBackByTheSamePath) {
    const CharacterSavedParams outfit{{{"Hat3"}}};
    JsonData::Save(At(GetParam().given), outfit);
    // Compares the whole list, so an extra file under another name would fail too.
    EXPECT_THAT(FilesUnderRoot(), ElementsAre(GetParam().written));
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=red>Saved! </color>" + At(GetParam().written)));
    // Loads with the path as given, not as written: both directions must apply the same rule.
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At(GetParam().given)), outfit);
}

// The ending is added unless the last part of the path already ends in exactly ".json".
// "Girl1.JSON" therefore becomes "Girl1.JSON.json", while ".json" in a folder name has no
// influence: "Old.json/Girl1" gives "Old.json/Girl1.json".
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDataFileNameTest,
    ::testing::Values(NameRuleCase{"Characters/Girl1", "Characters/Girl1.json"},  // folder made on first save
                      NameRuleCase{"Characters/Girl1.json", "Characters/Girl1.json"},
                      NameRuleCase{"Characters/Girl1.JSON", "Characters/Girl1.JSON.json"},  // case counts
                      NameRuleCase{"Characters/Girl1.json.old",
                                   "Characters/Girl1.json.old"},              // not the ending
                      NameRuleCase{"Old.json/Girl1", "Old.json/Girl1.json"},  // the file's name only
                      NameRuleCase{"my.json.d/Characters/Girl1", "my.json.d/Characters/Girl1.json"},
                      NameRuleCase{"Game_Character1/Hair/Bow (2)", "Game_Character1/Hair/Bow (2).json"}),
    platform::testing::NamedBy(&NameRuleCase::given));

TEST_F(JsonDataTest, AFileSavedWithoutExtensionUnderAFolderNamedJsonStillLoads) {
    const CharacterSavedParams outfit{{{"Hat3"}}};
    JsonData::Save(At("my.json.d/Characters/Girl1.json"), outfit);
    // Leaves only a file without the ending, so the load has to fall back to the path exactly as
    // given.
    fs::rename(root / "my.json.d/Characters/Girl1.json", root / "my.json.d/Characters/Girl1");
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("my.json.d/Characters/Girl1")), outfit);

    // Once saved under the file's own rule, that file is the one read.
    const CharacterSavedParams next{{{"Bow"}}};
    // Now both "Girl1" and "Girl1.json" exist, and the load must prefer the one with the ending.
    JsonData::Save(At("my.json.d/Characters/Girl1"), next);
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("my.json.d/Characters/Girl1")), next);
}

TEST_F(JsonDataTest, WritesFieldsByNameInDeclarationOrderIndented) {
    JsonData::Save(At("sample"), FilledSample());
    // Fixes the format to the byte: four spaces per level, enums as numbers, letters outside ASCII
    // unescaped, whole floats without a decimal point and a line end after the last brace. 0.1f
    // has no exact binary form, yet it must appear as 0.1 and not as a long row of digits.
    EXPECT_EQ(ReadText(root / "sample.json"), R"({
    "title": "Шапка",
    "coins": -12,
    "speed": 0.1,
    "locked": true,
    "kind": 6,
    "tint": {
        "r": 1,
        "g": 0.5,
        "b": 0,
        "a": 0.25
    },
    "main": {
        "name": "Hat3",
        "kind": 6
    },
    "entries": [
        {
            "name": "Dress1",
            "kind": 0
        },
        {
            "name": "Shoes",
            "kind": 6
        }
    ],
    "counts": [
        1,
        2
    ],
    "note": ""
}
)");
}

TEST_F(JsonDataTest, TheGameRecordsComeBackEqualInEveryField) {
    const Sample sample = FilledSample();
    const CharacterSavedParams outfit{{{"Hat3"}, {"Dress1"}, {"Юбка"}}};
    DrawableItemParams colouring;
    colouring.activeObjName = "ImgEditable";
    // None of these has an exact binary form, so they come back equal only if enough digits are
    // written.
    colouring.color = {0.123456f, 0.7f, 1.0f / 3.0f, 0.9f};

    JsonData::Save(At("sample"), sample);
    JsonData::Save(At("Characters/Girl1"), outfit);
    JsonData::Save(At("Game_Character1/Hair/Bow"), colouring);
    // Saves a record in which no object name was set; it must come back as no value and not as an
    // empty text.
    JsonData::Save(At("Game_Character1/Hair/Plain"), DrawableItemParams{});

    EXPECT_EQ(JsonData::LoadFile<Sample>(At("sample")), sample);
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters/Girl1")), outfit);
    EXPECT_EQ(JsonData::LoadFile<DrawableItemParams>(At("Game_Character1/Hair/Bow")), colouring);
    EXPECT_EQ(JsonData::LoadFile<DrawableItemParams>(At("Game_Character1/Hair/Plain")).activeObjName,
              std::nullopt);
    // Pins the names used in the file: a round trip alone would still pass if both were renamed,
    // but existing saves would not load.
    EXPECT_THAT(ReadText(root / "Characters/Girl1.json"),
                AllOf(HasSubstr("\"list_Clothes\": ["), HasSubstr("\"clothName\": \"Hat3\"")));
}

TEST_F(JsonDataTest, ReadingSetsTheFieldsFoundAndIgnoresUnknownMembers) {
    // Mixes known fields with unknown ones at the top level and inside "tint" and "main", and
    // leaves out others.
    WriteText(root / "sample.json", R"({
        "coins": 40, "extra": {"deep": [1, 2]}, "kind": 6,
        "tint": {"g": 0, "glow": true},
        "main": {"name": "Cap", "size": 3},
        "entries": [{"kind": 6}, {}],
        "note": null
    })");
    Sample expected;
    expected.coins = 40;
    expected.kind = Kind::Dress;
    // Only "g" was in the file; the other three keep the 1 of the default white.
    expected.tint = {1, 0, 1, 1};
    expected.main = {"Cap", Kind::Hair};
    // The first entry has no name and the second nothing at all, so the rest comes from the
    // defaults of Entry. The null "note" loads as no text.
    expected.entries = {{"", Kind::Dress}, {}};
    EXPECT_EQ(JsonData::LoadFile<Sample>(At("sample")), expected);
    // Looks at the complete log: neither unknown nor missing fields deserve a line.
    EXPECT_THAT(t.log().lines(), IsEmpty());
}

TEST_F(JsonDataTest, ANeverSavedPathLoadsFreshAndCreatesNothing) {
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters/Girl1")), CharacterSavedParams{});
    EXPECT_EQ(JsonData::LoadFile<Sample>(At("sample")), Sample{});
    EXPECT_THAT(t.log().lines(), IsEmpty());
    // Loading must not create the folder as a side effect.
    EXPECT_FALSE(fs::exists(root));

    // The folder-and-name load says what it missed.
    EXPECT_EQ(JsonData::LoadFile<Sample>(At("Old.json"), "sample"), Sample{});
    EXPECT_THAT(t.gameLines(), ElementsAre("Cannot load game data! " + At("Old.json/sample.json")));
    EXPECT_FALSE(fs::exists(root));
}

TEST_F(JsonDataTest, FolderAndNameJoinWithTheSeparator) {
    const CharacterSavedParams outfit{{{"Hat3"}}};
    JsonData::Save(At("Characters"), "Girl1", outfit);
    EXPECT_THAT(FilesUnderRoot(), ElementsAre("Characters/Girl1.json"));
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters"), "Girl1"), outfit);
    // A trailing slash is not doubled and an ending already there is not added again, so this
    // reaches the same file.
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters") + "/", "Girl1.json"), outfit);
}

TEST_F(JsonDataTest, SavingAgainKeepsOnlyTheLastRecordAndNoTemporaryFile) {
    JsonData::Save(At("Characters/Girl1"), CharacterSavedParams{{{"Hat3"}, {"Dress1"}}});
    JsonData::Save(At("Characters/Girl1"), CharacterSavedParams{{{"Bow"}}});
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters/Girl1")),
              (CharacterSavedParams{{{"Bow"}}}));
    // A leftover temporary file would appear in this list.
    EXPECT_THAT(FilesUnderRoot(), ElementsAre("Characters/Girl1.json"));
}

TEST_F(JsonDataTest, AFailedSaveLeavesTheOldFileAndIsNotReportedAsSaved) {
    const CharacterSavedParams old{{{"Hat3"}}};
    JsonData::Save(At("Characters/Girl1"), old);
    // Drops the "Saved!" line of the first save, so that the check for no game lines concerns the
    // second one only.
    t.log().Clear();

    {
        // Writes fail as long as this object lives. The block ends its life before the file is
        // read back.
        platform::testing::FailingWrites diskFull;
        JsonData::Save(At("Characters/Girl1"), CharacterSavedParams{{{"Bow"}}});
    }
    // Still one file: the failed attempt left no half-written one behind.
    EXPECT_THAT(FilesUnderRoot(), ElementsAre("Characters/Girl1.json"));
    EXPECT_THAT(t.gameLines(), IsEmpty());
    EXPECT_THAT(t.engineLines(), ElementsAre(AllOf(HasSubstr("cannot save " + At("Characters/Girl1.json")),
                                                   HasSubstr("keeps what it held"))));
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters/Girl1")), old);
}

TEST_F(JsonDataTest, ANullRecordIsRefusedAndTouchesNothing) {
    // The cast gives the pointer its record type, which a bare nullptr could not supply.
    JsonData::Save(At("Characters/Girl1"), static_cast<const CharacterSavedParams*>(nullptr));
    ASSERT_EQ(t.log().lines().size(), 1u);
    EXPECT_EQ(t.log().lines()[0].level, platform::LogLevel::Error);
    EXPECT_EQ(t.log().lines()[0].text, "Trying to save null data!");
    EXPECT_FALSE(fs::exists(root));
}

// The label serves as the test's name, since the text holds characters that GoogleTest does not
// allow there. The reason is the part of the log line that names the damage.
struct DamageCase {
    std::string label;
    std::string text;
    std::string reason;
};
class JsonDataDamageTest : public JsonDataTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(JsonDataDamageTest, ADamagedFileIsKeptAsideAndLoadsFresh) {
    const fs::path file = root / "Characters/Girl1.json";
    WriteText(file, GetParam().text);
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters/Girl1")), CharacterSavedParams{});
    // One line must hold all three: the file, what was wrong with it and where the copy went.
    EXPECT_THAT(t.engineLines(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(GetParam().reason),
                                                   HasSubstr("kept as " + file.string() + ".damaged"))));
    // The damaged text is kept unchanged, so its contents are not lost.
    EXPECT_EQ(ReadText(root / "Characters/Girl1.json.damaged"), GetParam().text);

    // A second damaged file never replaces the first kept copy, and saving works again.
    WriteText(file, "{oops");
    // The result is not needed: the call is made for its side effect, moving the second damaged
    // file aside.
    JsonData::LoadFile<CharacterSavedParams>(At("Characters/Girl1"));
    JsonData::Save(At("Characters/Girl1"), CharacterSavedParams{{{"Bow"}}});
    // The first copy takes ".damaged", and as that name is then in use the next one becomes
    // ".damaged-2". The plain file is the one just saved.
    EXPECT_THAT(FilesUnderRoot(), ElementsAre("Characters/Girl1.json", "Characters/Girl1.json.damaged",
                                              "Characters/Girl1.json.damaged-2"));
    EXPECT_EQ(ReadText(root / "Characters/Girl1.json.damaged"), GetParam().text);
    EXPECT_EQ(ReadText(root / "Characters/Girl1.json.damaged-2"), "{oops");
}

// Two groups: text that is not valid JSON, and valid JSON of the wrong shape, where the reason
// names the path to the value, as in "list_Clothes[0].clothName". -1e400 is beyond a double, which
// ends at about 1.8e308, and so spoils the whole file instead of one field.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonDataDamageTest,
    ::testing::Values(DamageCase{"CutShort", R"({"list_Clothes": [{"clothName": "Ha)", "malformed JSON"},
                      DamageCase{"Empty", "", "malformed JSON"},
                      DamageCase{"NotARecord", "[1, 2]", "not a record"},
                      DamageCase{"NumberBeyondADouble", R"({"list_Clothes": [], "size": -1e400})",
                                 "malformed JSON (number overflow"},
                      DamageCase{"WrongKind", R"({"list_Clothes": {"clothName": "Hat3"}})",
                                 "\"list_Clothes\": expected a list"},
                      DamageCase{"WrongKindDeep", R"({"list_Clothes": [{"clothName": 7}]})",
                                 "\"list_Clothes[0].clothName\": expected a text"}),
    [](const ::testing::TestParamInfo<DamageCase>& c) { return c.param.label; });

TEST_F(JsonDataTest, ANumberBeyondItsFieldIsRefusedAloneAndTheRestLoads) {
    // 99999999999 is above the int limit of 2147483647, and 1e39 is above the float limit of about
    // 3.4e38. Both fit a double, so the JSON itself is valid and only the fields refuse them.
    WriteText(root / "sample.json", R"({"coins": 99999999999, "speed": 1e39, "title": "Cap",
                                        "tint": {"r": -1e39, "g": 0}, "main": {"name": "Hat"}})");
    // Coins, speed and tint keep their defaults. The bad "r" refuses the colour as a whole, so the
    // valid "g" of 0 is not taken either.
    Sample expected;
    expected.title = "Cap";
    expected.main.name = "Hat";
    EXPECT_EQ(JsonData::LoadFile<Sample>(At("sample")), expected);
    // One line for each refused field, in the order the fields were declared.
    EXPECT_THAT(t.engineLines(), ElementsAre(AllOf(HasSubstr(At("sample.json")), HasSubstr("\"coins\"")),
                                             AllOf(HasSubstr(At("sample.json")), HasSubstr("\"speed\"")),
                                             AllOf(HasSubstr(At("sample.json")), HasSubstr("\"tint\""))));
    EXPECT_THAT(FilesUnderRoot(), ElementsAre("sample.json"));  // nothing kept aside
}

TEST_F(JsonDataTest, ARecordThatWouldNotReadBackIsNotWritten) {
    const Sample saved = FilledSample();
    JsonData::Save(At("sample"), saved);
    // JSON has no form for NaN or infinity. One is put straight into a field and the other inside
    // the colour, so nested values are covered too.
    Sample notANumber = saved, endless = saved;
    notANumber.speed = std::numeric_limits<float>::quiet_NaN();
    endless.tint.g = std::numeric_limits<float>::infinity();
    for (const Sample& broken : {notANumber, endless}) {
        // Clears the lines of the first save and of the previous round, as the checks expect
        // exactly one engine line.
        t.log().Clear();
        JsonData::Save(At("sample"), broken);
        EXPECT_THAT(t.gameLines(), IsEmpty());
        EXPECT_THAT(t.engineLines(), ElementsAre(AllOf(HasSubstr("cannot save " + At("sample.json")),
                                                       HasSubstr("keeps what it held"))));
        // Compares with the record saved before the loop, which both refused saves must have left
        // on disk.
        EXPECT_EQ(JsonData::LoadFile<Sample>(At("sample")), saved);
    }
}

TEST_F(JsonDataTest, AFolderInPlaceOfTheFileIsLeftAlone) {
    fs::create_directories(root / "Characters/Girl1.json");
    EXPECT_EQ(JsonData::LoadFile<CharacterSavedParams>(At("Characters/Girl1")), CharacterSavedParams{});
    EXPECT_THAT(t.engineLines(), ElementsAre(HasSubstr("it is not a file")));
    // A folder is not treated like a damaged file: it keeps its name and place.
    EXPECT_TRUE(fs::is_directory(root / "Characters/Girl1.json"));
}

TEST_F(JsonDataTest, ListsFilesAndFoldersDirectlyInAFolder) {
    // b is written before a, yet the lists below expect sorted paths. The files inside Hair and
    // Dress must not appear, as only the folder itself is listed.
    WriteText(root / "Game_Character1/b.json", "{}");
    WriteText(root / "Game_Character1/a.txt", "");
    WriteText(root / "Game_Character1/Hair/Bow.json", "{}");
    WriteText(root / "Game_Character1/Dress/Gown.json", "{}");
    const std::string folder = At("Game_Character1");

    // The ending plays no part: the .txt file is listed next to the .json file.
    EXPECT_EQ(JsonData::GetAllFiles(folder),
              (std::vector<std::string>{folder + "/a.txt", folder + "/b.json"}));
    EXPECT_EQ(JsonData::GetAllDirectories(folder),
              (std::vector<std::string>{folder + "/Dress", folder + "/Hair"}));
    // The log gets a heading and then only the first folder found, although the result holds two.
    EXPECT_THAT(t.gameLines(),
                ElementsAre("<color=black>GetAllDirectories </color>" + folder, folder + "/Dress"));

    t.log().Clear();
    // The folder exists but has no folders in it, so the result is an empty list and not nullopt,
    // which is kept for a missing folder.
    EXPECT_EQ(JsonData::GetAllDirectories(At("Game_Character1/Hair")), std::vector<std::string>{});
    EXPECT_THAT(t.gameLines(),
                ElementsAre("<color=black>GetAllDirectories </color>" + At("Game_Character1/Hair")));
}

TEST_F(JsonDataTest, ListingAMissingFolderGivesNone) {
    const std::string missing = At("Nowhere");
    // Makes the store's folder exist, so only "Nowhere" is missing, and provides the file that is
    // passed as a folder below.
    WriteText(root / "Game_Character1/Hair/Bow.json", "{}");
    EXPECT_EQ(JsonData::GetAllFiles(missing), std::nullopt);
    EXPECT_EQ(JsonData::GetAllDirectories(missing), std::nullopt);
    EXPECT_EQ(JsonData::GetAllFiles(At("Game_Character1/Hair/Bow.json")), std::nullopt);  // a file
    // In the order of the three calls: the file listing logs just the error, the folder listing
    // logs its heading first, and the file in place of a folder gives the error again.
    EXPECT_THAT(t.gameLines(),
                ElementsAre("NO SUCH FOLDER!", "<color=black>GetAllDirectories </color>" + missing,
                            "NO SUCH FOLDER!", "NO SUCH FOLDER!"));
    for (const platform::LogLine& line : t.log().lines()) {
        // The heading is skipped, since only the three error lines must have the error level.
        if (line.text == "NO SUCH FOLDER!") {
            EXPECT_EQ(line.level, platform::LogLevel::Error);
        }
    }
}

}  // namespace
}  // namespace game
