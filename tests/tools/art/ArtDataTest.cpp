// Damaged or wrong art data is refused with a line that names the file, the item and the fault,
// and nothing is made from it.
#include <gtest/gtest.h>

#include "ArtFixture.h"

namespace art::testing {
namespace {

// One fault to plant in one data file. The members are plain pointers, which stay valid because
// the table below fills them with string literals.
struct Damage {
    const char* name;
    const char* file;
    const char* find;  // text replaced in the committed file; empty: the file is removed
    const char* replace;
    const char* expected;  // part of the error line
};

// GoogleTest finds this through the namespace of the argument and prints the case name; without
// it, a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class DamagedData : public ::testing::TestWithParam<Damage> {};

// Each case damages a private copy of the whole folder, since the files refer to one another: an
// outfit names items, and a button can show one. The committed files stay as they are.
TEST_P(DamagedData, IsRefusedWithALineNamingTheFault) {
    const Damage& d = GetParam();
    TempFolder folder;
    std::filesystem::copy(DataFolder(), folder.path(), std::filesystem::copy_options::recursive);
    const auto file = folder.path() / d.file;
    if (std::string(d.find).empty()) {
        std::filesystem::remove(file);
    } else {
        std::string text = ReadFile(file);
        const auto at = text.find(d.find);
        // The text must match byte for byte, runs of spaces included. Without this stop, replace()
        // would throw on npos, and a reformatted data file would look like a fault of the loader.
        ASSERT_NE(at, std::string::npos) << "the fixture text is no longer in " << d.file;
        // Only the first match changes. In NameUsedTwice the first Hair_Long_Honey is renamed to
        // Hair_Bob_Copper, a name that another item already has.
        text.replace(at, std::string(d.find).size(), d.replace);
        // The temporary stream is closed at the end of this statement, so the loader reads a
        // finished file. Binary mode keeps the line ends as they are in the text.
        std::ofstream(file, std::ios::binary) << text;
    }

    const auto loaded = LoadArtData(folder.path());

    // One bad file is enough to get no data at all, though the others are intact. The next check
    // is fatal because front() further down needs an element.
    EXPECT_FALSE(loaded.data);
    ASSERT_FALSE(loaded.errors.empty());
    bool found = false;
    // One fault can bring on others: renaming Hair_Long_Honey in items.json leaves an outfit that
    // still names it. The expected text may therefore stand in any of the lines, not just the
    // first.
    for (const auto& e : loaded.errors)
        found = found || e.find(d.expected) != std::string::npos;
    EXPECT_TRUE(found) << "no error mentions \"" << d.expected << "\"; first: " << loaded.errors.front();
}

// Element numbers in the expected lines count from 0: the misspelt plate of Button_Trash is
// element 0 and its glyph element 1. BrokenJson opens one bracket too many, so the brackets no
// longer balance, and BodyUpsideDown lifts the knee from 1.4 to 3.9, out of the rising order. The
// first member also names the test, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ArtData, DamagedData,
    ::testing::Values(
        Damage{"MissingFile", "palette.json", "", "", "palette.json: cannot be read"},
        Damage{"BrokenJson", "items.json", "\"Character1\": [", "\"Character1\": [[",
               "items.json: not valid JSON"},
        Damage{"UnknownColour", "items.json", "[\"hair_copper\", \"sunny\", \"white\"]",
               "[\"hair_coper\", \"sunny\", \"white\"]",
               "Character1 item \"Hair_Bob_Copper\": unknown colour \"hair_coper\""},
        Damage{"UnknownCut", "items.json", "\"cut\": \"bob\"", "\"cut\": \"mullet\"",
               "no cut \"mullet\" for the kind \"Hair\""},
        Damage{"UnknownPattern", "items.json", "\"pattern\": \"dots\"", "\"pattern\": \"zigzag\"",
               "unknown pattern \"zigzag\""},
        Damage{"NameUsedTwice", "items.json", "Hair_Long_Honey", "Hair_Bob_Copper",
               "\"Hair_Bob_Copper\": the name is used twice"},
        Damage{"NameWithSlash", "items.json", "Hair_Long_Honey", "Hair/../Honey", "letters, digits"},
        Damage{"NameWithSpace", "items.json", "Hair_Long_Honey", "Hair Long", "letters, digits"},
        Damage{"KindNotWorn", "items.json", "\"name\": \"Dress_Tutu_Lilac\",           \"kind\": \"Dress\"",
               "\"name\": \"Dress_Tutu_Lilac\",           \"kind\": \"Body\"",
               "Character3 does not wear the kind \"Body\""},
        Damage{"NegativePrice", "items.json", "\"price\": 150}", "\"price\": -5}", "the price is negative"},
        Damage{"WrongType", "items.json", "\"price\": 100}", "\"price\": \"cheap\"}",
               "\"price\" has the wrong type"},
        Damage{"UnknownMeasurement", "characters.json", "\"headY\": 5.3", "\"headHeight\": 5.3",
               "unknown body measurement \"headHeight\""},
        Damage{"BodyUpsideDown", "characters.json", "\"kneeY\": 1.4", "\"kneeY\": 3.9",
               "body heights must rise"},
        Damage{"UnknownKind", "characters.json", "\"BodyDress\", \"Pants\"", "\"Trousers\", \"Pants\"",
               "unknown kind \"Trousers\""},
        Damage{"OutfitOfUnknownItem", "outfits.json", "[\"Hair_Long_Honey\", \"Tshirt_Tee_Stripes_Coral\"",
               "[\"Hair_Nope\", \"Tshirt_Tee_Stripes_Coral\"",
               "outfits.json: Character1: no item \"Hair_Nope\""},
        Damage{"UnknownBackgroundElement", "backgrounds.json", "\"type\": \"snowman\"", "\"type\": \"yeti\"",
               "SnowyHill: element 8: unknown type \"yeti\""},
        Damage{"MissingSpriteFile", "match3.json", "", "", "match3.json: cannot be read"},
        Damage{"UnknownSpriteElement", "ui.json", "{\"type\": \"plate\", \"colour\": \"cherry\"}",
               "{\"type\": \"plaet\", \"colour\": \"cherry\"}",
               "ui.json: Button_Trash: element 0: unknown type \"plaet\""},
        Damage{"UnknownGlyph", "ui.json", "\"glyph\": \"trash\"", "\"glyph\": \"bin\"",
               "Button_Trash: element 1 (glyph): unknown glyph \"bin\""},
        Damage{"UnknownItemOnAButton", "ui.json", "\"item\": \"Head_Crown_Gold\"", "\"item\": \"Head_Nope\"",
               "Button_Kind_Head: element 1 (item): no item \"Head_Nope\""},
        Damage{"SpriteMadeTwice", "ui.json", "\"name\": \"Button_Menu\"", "\"name\": \"Button_Trash\"",
               "ui.json: Button_Trash: the sprite is made twice"},
        Damage{"SpriteNameLeavingTheFolder", "ui.json", "\"name\": \"Button_Menu\"",
               "\"name\": \"../Button_Menu\"", "letters, digits"},
        Damage{"SpriteFolderLeavingTheArt", "effects.json", "\"folder\": \"Bonus\"",
               "\"folder\": \"Bonus/../..\"", "\"Bonus/../..\" is not a folder of plain names"},
        Damage{"SpriteWithoutSize", "effects.json", "\"folder\": \"Bonus\", \"size\": [150, 150],",
               "\"folder\": \"Bonus\",", "Bonus_Star: \"size\" needs two whole numbers"},
        Damage{"BackgroundSceneLeavingTheFolder", "backgrounds.json", "\"scene\": \"Map\"",
               "\"scene\": \"../../Outside\"",
               "backgrounds.json: Town: \"../../Outside\" is not a plain name"},
        Damage{"BackgroundNameLeavingTheFolder", "backgrounds.json", "\"name\": \"Bedroom\"",
               "\"name\": \"../Bedroom\"",
               "backgrounds.json: ../Bedroom: \"../Bedroom\" is not a plain name"},
        Damage{"BackgroundElementWithoutField", "backgrounds.json", "\"type\": \"sun\", \"at\": [10.5, 4.6],",
               "\"type\": \"sun\",", "Town: element 1 (sun): missing \"at\""}),
    [](const ::testing::TestParamInfo<Damage>& param) { return param.param.name; });

// The counterpart of the cases above: their refusals prove something only if the undamaged files
// load.
TEST(ArtData, CommittedDataLoadsWithoutFaults) {
    const auto loaded = LoadArtData(DataFolder());
    // These failures are not fatal, so every fault is listed before the check for data can end the
    // test.
    for (const auto& e : loaded.errors)
        ADD_FAILURE() << e;
    ASSERT_TRUE(loaded.data);
    EXPECT_EQ(loaded.data->characters.size(), 3u);
}

}  // namespace
}  // namespace art::testing
