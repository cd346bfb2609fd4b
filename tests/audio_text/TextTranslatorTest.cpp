#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "audio_text/TextTranslator.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using platform::testing::TestWorld;
using ::testing::ElementsAre;

class TranslatorTest : public ::testing::Test {
  protected:
    // The constructor body runs after the world is made and the destructor body before it is
    // destroyed, so both resets happen while the world exists.
    TranslatorTest() { TextTranslator::Reset(); }
    ~TranslatorTest() override { TextTranslator::Reset(); }

    // The device reports this language, as the Android bridge would name it.
    void DeviceSays(const std::string& name) {
        // Answers for "LANG" and returns null for other variables. The name is captured by value,
        // so the pointer from c_str() stays good for as long as the service keeps the function.
        t->AddService<platform::DeviceLanguage>(t.world(), "", [name](const char* var) {
            return std::string_view(var) == "LANG" ? name.c_str() : nullptr;
        });
    }
    platform::PreferenceStore& prefs() { return t->GetService<platform::PreferenceStore>(); }

    TestWorld t;
};

struct MappingCase {
    std::string name;
    std::string word;
};
class LanguageWordTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(LanguageWordTest, DeviceNamesMapToTheFourTables) {
    EXPECT_EQ(TextTranslator::LanguageWordFor(GetParam().name), GetParam().word);
}

// The match is exact: "russian" in lower case and the code "pt" fall to English, just as French
// and German do. Ukrainian, Kazakh and Catalan borrow the table of another language.
INSTANTIATE_TEST_SUITE_P(
    Names, LanguageWordTest,
    ::testing::Values(MappingCase{"Russian", "Russian"}, MappingCase{"Ukrainian", "Russian"},
                      MappingCase{"Kazakh", "Russian"}, MappingCase{"Catalan", "Spanish"},
                      MappingCase{"Spanish", "Spanish"}, MappingCase{"Portuguese", "Portuguese"},
                      MappingCase{"French", "English"}, MappingCase{"German", "English"},
                      MappingCase{"russian", "English"}, MappingCase{"pt", "English"}),
    platform::testing::NamedBy(&MappingCase::name));

TEST_F(TranslatorTest, StoredChoiceWinsOverTheDeviceAndIsReadOnce) {
    DeviceSays("ru_RU.UTF-8");
    // GetCurrentLanguage looks anew at each call here, so the choice stored afterwards still takes
    // effect. The first Translate is what settles the table.
    EXPECT_EQ(TextTranslator::GetCurrentLanguage(), "Russian");
    prefs().SetString("languageManual", "Portuguese");
    EXPECT_EQ(TextTranslator::GetCurrentLanguage(), "Portuguese");
    EXPECT_EQ(TextTranslator::Translate("coins"), " moedas");

    prefs().SetString("languageManual", "Spanish");  // too late: the table stays until the next start
    EXPECT_EQ(TextTranslator::Translate("coins"), " moedas");
}

TEST_F(TranslatorTest, MissingKeyGivesEmptyTextAndALineEveryTime) {
    prefs().SetString("languageManual", "English");
    EXPECT_EQ(TextTranslator::Translate("no_such_key"), "");
    // Asked again on purpose: a translator that remembered the failed key could stay silent the
    // second time.
    EXPECT_EQ(TextTranslator::Translate("no_such_key"), "");
    EXPECT_THAT(t.gameLines(), ElementsAre("Incorrect Text", "Incorrect Text"));
}

TEST_F(TranslatorTest, EveryTableStartsWithTheMarkAndHasEveryKey) {
    for (const std::string lang : {"Russian", "Spanish", "Portuguese", "English"}) {
        auto table = t->GetService<platform::Resources>().Load<platform::TextAsset>("Texts/" + lang);
        ASSERT_TRUE(table) << lang;
        // These three bytes are the UTF-8 byte order mark.
        EXPECT_TRUE(table->text.starts_with("\xEF\xBB\xBF")) << lang;
        // Drops the table of the round before; without this the first language would answer for
        // all four.
        TextTranslator::Reset();
        prefs().SetString("languageManual", lang);
        for (const std::string key :
             {"loading", "need_Level", "Notenoughcoins", "WatchvideoADtoget", "coins"}) {
            EXPECT_FALSE(TextTranslator::Translate(key).empty()) << lang << " " << key;
        }
    }
    EXPECT_TRUE(t.gameLines().empty());
}

// Tables written by hand into a resource folder of their own.
class HandWrittenTableTest : public ::testing::Test {
  protected:
    HandWrittenTableTest() { TextTranslator::Reset(); }
    ~HandWrittenTableTest() override { TextTranslator::Reset(); }
    // Must come before other translations in a test, since a loaded table stays. The lookup of
    // "loading" forces the load, and the returned lines also hold "Incorrect Text" when that key
    // has no text.
    std::vector<std::string> Load(const std::string& text) {
        const auto folder = t.assetsDir() / "Resources" / "Texts";
        std::filesystem::create_directories(folder);
        // Binary mode keeps the bytes as given, so line ends are not converted on the way to the
        // file.
        std::ofstream(folder / "English.xml", std::ios::binary) << text;
        t->GetService<platform::PreferenceStore>().SetString("languageManual", "English");
        TextTranslator::Translate("loading");
        return t.gameLines();
    }

    TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
};

TEST_F(HandWrittenTableTest, TableWithoutAMarkKeepsItsFirstCharacter) {
    // A loader that skipped three bytes without looking would cut off "<Te" and spoil the table.
    EXPECT_TRUE(Load("<Texts><text key=\"loading\" value=\"Wait \"/></Texts>").empty());
    EXPECT_EQ(TextTranslator::Translate("loading"), "Wait ");
}

TEST_F(HandWrittenTableTest, FaultyElementsAreNamedAndTheRestLoads) {
    const auto lines = Load(
        "\xEF\xBB\xBF<Texts>\n"
        "  <text key=\"loading\" value=\"Wait \"/>\n"
        "  <text key=\"coins\"/>\n"
        "  <group><text value=\"lost\"/><text key=\"need_Level\" value=\"Level\"/></group>\n"
        "  <text key=\"loading\" value=\"Again \"/>\n"
        "</Texts>\n");
    EXPECT_THAT(
        lines,
        ElementsAre("Texts/English, the text element on line 3 has no \"value\" attribute; it is skipped",
                    "Texts/English, the text element on line 4 has no \"key\" attribute; it is skipped",
                    "Texts/English, the text element on line 5 repeats the key \"loading\"; the "
                    "first one is kept"));
    EXPECT_EQ(TextTranslator::Translate("loading"), "Wait ");
    EXPECT_EQ(TextTranslator::Translate("need_Level"), "Level");
}

// The line serves twice: as the expected log text and, through NamedBy, as the source of the
// test's name, so it must differ from case to case.
struct BrokenCase {
    std::string text;
    std::string line;
};
class BrokenTableTest : public HandWrittenTableTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTableTest, BrokenTableSaysWhyAndShowsNothing) {
    // The first line gives the reason, once for the whole table; the second comes from the lookup
    // inside Load, which finds no text.
    EXPECT_THAT(Load(GetParam().text), ElementsAre(GetParam().line, "Incorrect Text"));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTableTest,
    ::testing::Values(
        BrokenCase{
            "\xEF\xBB\xBF<Strings><text key=\"loading\" value=\"x\"/></Strings>",
            "Texts/English: the table has no \"Texts\" element; no text of this language can be shown"},
        BrokenCase{
            "\xEF\xBB\xBF<Texts>\n<text key=\"loading\" value=\"x\">\n</Texts>",
            "Texts/English: not a valid table (Start-end tags mismatch on line 3); no text of this language "
            "can be shown"}),
    platform::testing::NamedBy(&BrokenCase::line));

}  // namespace
}  // namespace game
