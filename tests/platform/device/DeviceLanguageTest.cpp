/*
 * Checks how a locale string becomes the English name of a language, and how the device language
 * is chosen from a command-line value and the locale variables. The variables come from a map
 * through a lookup function, so the machine's real environment does not affect the result.
 * Complaints about a choice are counted as lines logged in the test world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/device/DeviceLanguage.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::SizeIs;

struct LocaleCase {
    const char* locale;
    const char* name;  // none: a language the table does not know
};

// GoogleTest finds this function through the type's namespace and uses it in failure messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << '"' << c.locale << '"';
}

class LocaleNameTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleNameTest, GivesTheEnglishNameOfTheLanguage) {
    const auto name = DeviceLanguage::NameOfLocale(GetParam().locale);
    if (GetParam().name == nullptr) {
        EXPECT_FALSE(name.has_value());
    } else {
        // A missing name becomes a text that matches no expected name, so the case fails with a
        // readable message.
        EXPECT_EQ(name.value_or("(none)"), GetParam().name);
    }
}

// The endings after a dot or an @ do not count, and both _ and - may separate the country. The
// older code iw still gives Hebrew. A language name such as "Russian" is not a locale, so it gives
// no name here.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleNameTest,
    ::testing::Values(LocaleCase{"ru_RU.UTF-8", "Russian"}, LocaleCase{"es_ES", "Spanish"},
                      LocaleCase{"pt_BR.UTF-8", "Portuguese"}, LocaleCase{"en_US.UTF-8", "English"},
                      LocaleCase{"fr_FR@euro", "French"}, LocaleCase{"de", "German"},
                      LocaleCase{"zh-CN", "Chinese"}, LocaleCase{"uk_UA.UTF-8", "Ukrainian"},
                      LocaleCase{"be_BY", "Belarusian"}, LocaleCase{"kk_KZ", "Kazakh"},
                      LocaleCase{"ca_ES.UTF-8", "Catalan"}, LocaleCase{"ky_KG", "Kyrgyz"},
                      LocaleCase{"iw_IL", "Hebrew"}, LocaleCase{"fil_PH", "Filipino"},
                      LocaleCase{"C", "English"}, LocaleCase{"C.UTF-8", "English"},
                      LocaleCase{"POSIX", "English"}, LocaleCase{"", "English"}, LocaleCase{"xx_XX", nullptr},
                      LocaleCase{"Russian", nullptr}),
    NamedBy(&LocaleCase::locale));

using Env = std::map<std::string, std::string>;

// The returned function keeps a reference to the map and hands out pointers into its strings, so
// the map must outlive it and stay unchanged. A name that is not in the map gives null, as getenv
// does.
DeviceLanguage::Environment Lookup(const Env& env) {
    return [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it != env.end() ? it->second.c_str() : nullptr;
    };
}

struct ChoiceCase {
    Env env;
    const char* chosen;
    const char* name;
    // Number of lines the engine is expected to log while the language is chosen.
    int errors;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << "lang=\"" << c.chosen << "\"";
    for (const auto& [k, v] : c.env)
        *os << ' ' << k << '=' << v;
}

class DeviceLanguageTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DeviceLanguageTest, CommandLineWinsThenTheFirstLocaleVariableSet) {
    TestWorld t;
    const ChoiceCase& c = GetParam();
    const DeviceLanguage language(t.world(), c.chosen, Lookup(c.env));
    EXPECT_EQ(language.name(), c.name);
    EXPECT_THAT(t.engineLines(), SizeIs(c.errors));
}

// Three different languages, so the resulting name tells which variable was used.
const Env kAll{{"LC_ALL", "ru_RU.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "pt_BR.UTF-8"}};

// LC_ALL set to "C" counts as a choice of English and hides LANG. The command line takes a
// language name in either case, a full locale or a bare code. An unknown value there gives English
// and one logged line, and does not fall back to the Russian of LC_ALL.
INSTANTIATE_TEST_SUITE_P(
    Choices, DeviceLanguageTest,
    ::testing::Values(ChoiceCase{kAll, "", "Russian", 0},
                      ChoiceCase{
                          {{"LC_ALL", ""}, {"LC_MESSAGES", "es_ES"}, {"LANG", "pt_BR"}}, "", "Spanish", 0},
                      ChoiceCase{{{"LANG", "pt_BR.UTF-8"}}, "", "Portuguese", 0},
                      ChoiceCase{{{"LC_ALL", "C"}, {"LANG", "ru_RU"}}, "", "English", 0},
                      ChoiceCase{{}, "", "English", 0}, ChoiceCase{kAll, "Spanish", "Spanish", 0},
                      ChoiceCase{kAll, "french", "French", 0},
                      ChoiceCase{kAll, "pt_PT.UTF-8", "Portuguese", 0}, ChoiceCase{kAll, "en", "English", 0},
                      ChoiceCase{kAll, "Klingon", "English", 1}),
    [](const auto& p) {
        // The variables are part of the test name because several cases share the same
        // command-line value.
        std::string env = std::string("lang ") + p.param.chosen;
        for (const auto& variable : p.param.env)
            env += " " + variable.first + " " + variable.second;
        return CaseName(p.index, env);
    });

TEST(DeviceLanguageTest, DesktopLanguageWithoutANameIsGivenByItsCodeAsAndroidDoes) {
    TestWorld t;
    const Env env{{"LANG", "tlh_XX.UTF-8"}};
    const DeviceLanguage language(t.world(), "", Lookup(env));
    // An unknown language from the environment is no error, unlike one on the command line: the
    // code before the underscore serves as its name and nothing is logged.
    EXPECT_EQ(language.name(), "tlh");
    EXPECT_THAT(t.engineLines(), SizeIs(0));
}

}  // namespace
}  // namespace platform::testing
