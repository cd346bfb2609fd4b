/*
 * Runs command lines through AppOptions::Parse and checks what comes out: the filled options, the
 * optional exit code and the text written to two streams. ParseLine supplies the program name and
 * the played languages and gathers the results into one Parsed. No exit code means that the
 * program goes on to run; a value means that it stops, with 0 after help and the usage code after
 * a bad option. A new option belongs in the good table, the bad table and the help list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <sstream>

#include "platform/app/App.h"
#include "platform/app/AppOptions.h"

namespace platform {
namespace {

struct Parsed {
    std::optional<int> exitCode;
    AppOptions options;
    std::string out;
    std::string err;
};

// The languages a game plays, as the executable passes them.
constexpr std::array<std::string_view, 2> kPlayed{"English", "Russian"};

// args is taken by value so that the program name can go in front and its strings outlive the call
// to Parse: argv only points into them. The insertion has to come before the pointers are
// gathered, because it moves the strings.
Parsed ParseLine(std::vector<std::string> args) {
    args.insert(args.begin(), "dressup");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.exitCode = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), p.options, out, err, kPlayed);
    p.out = out.str();
    p.err = err.str();
    return p;
}

struct GoodCase {
    std::vector<std::string> args;
    std::function<bool(const AppOptions&)> holds;
    const char* what;
};

TEST(AppOptionsTest, OptionsFillTheirFields) {
    const GoodCase cases[] = {
        {{},
         [](const AppOptions& o) {
             // -1 stands for no --frames given, a value the option itself refuses. An empty seed
             // stands for no --seed, which keeps it apart from a seed of 0.
             return !o.headless && o.frames == -1 && !o.seed && o.scene.empty() && o.vsync &&
                    o.statsFile.empty();
         },
         "defaults"},
        {{"--headless", "--frames", "600"},
         [](const AppOptions& o) { return o.headless && o.frames == 600; },
         "headless run"},
        {{"--seed", "42"}, [](const AppOptions& o) { return o.seed == 42u; }, "seed"},
        {{"--seed", "0"}, [](const AppOptions& o) { return o.seed == 0u; }, "a zero seed is still a seed"},
        {{"--fixed-dt", "0.02"}, [](const AppOptions& o) { return o.fixedDeltaTime == 0.02f; }, "fixed dt"},
        {{"--scene", "Game_Character2"},
         [](const AppOptions& o) { return o.scene == "Game_Character2"; },
         "scene"},
        {{"--lang", "ru_RU"}, [](const AppOptions& o) { return o.language == "ru_RU"; }, "locale"},
        {{"--lang", "english"},
         [](const AppOptions& o) { return o.language == "english"; },
         "name in any case"},
        {{"--lang", "C"},
         [](const AppOptions& o) { return o.language == "C"; },
         "the plain locale is English"},
        {{"--verbose"}, [](const AppOptions& o) { return o.verbose; }, "verbose"},
        {{}, [](const AppOptions& o) { return !o.verbose; }, "quiet by default"},
        {{"--data-dir", "/tmp/dressup-data"},
         [](const AppOptions& o) { return o.dataDir == "/tmp/dressup-data"; },
         "data folder"},
        {{"--screenshot", "out/final.PNG"},
         [](const AppOptions& o) { return o.screenshot == "out/final.PNG"; },
         "screenshot"},
        {{"--log-file", "run.log"}, [](const AppOptions& o) { return o.logFile == "run.log"; }, "log file"},
        {{"--stats", "out/stats.json", "--no-vsync"},
         [](const AppOptions& o) {
             // The switch has to reach both the parsed options and the settings handed on to the
             // modules.
             return o.statsFile == "out/stats.json" && !o.vsync && !o.moduleSettings().vsync;
         },
         "frame-time report without vsync"},
        {{"--ads", "fail-show"},
         [](const AppOptions& o) { return o.moduleSettings().ads == DesktopAdsMode::FailShow; },
         "ads mode"},
        {{}, [](const AppOptions& o) { return o.ads == DesktopAdsMode::Ok; }, "ads work by default"},
    };
    for (const auto& c : cases) {
        const Parsed p = ParseLine(c.args);
        EXPECT_FALSE(p.exitCode.has_value()) << c.what << ": " << p.err;
        EXPECT_TRUE(c.holds(p.options)) << c.what;
    }
}

TEST(AppOptionsTest, ModuleSettingsCarryFolderLanguageAndHeadless) {
    // Copied out within this statement, since the Parsed that ParseLine returns is gone at its
    // end.
    const ModuleSettings s =
        ParseLine({"--headless", "--data-dir", "/tmp/x", "--lang", "Russian"}).options.moduleSettings();
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.dataDir, "/tmp/x");
    EXPECT_EQ(s.language, "Russian");
}

struct BadCase {
    std::vector<std::string> args;
    // Searched for anywhere in the error text: a full sentence pins the wording, a lone option
    // name only that the option is mentioned.
    const char* messagePart;
};

// Every bad command line exits with the usage code and says what is wrong in one line.
TEST(AppOptionsTest, BadOptionsExitWithTheUsageCodeAndOneLineThatNamesTheFault) {
    // Two rows sit at number limits: 99999999999 does not fit a 32-bit int, and
    // 18446744073709551615 is the largest 64-bit unsigned value. The --stats row needs /tmp to be
    // a folder on the machine that runs the test.
    const BadCase cases[] = {
        {{"--frames", "-1"}, "--frames: -1 is not a number of frames; give a whole number, 0 or more"},
        {{"--frames", "many"}, "--frames"},
        {{"--frames", "99999999999"}, "0 or more"},
        {{"--frames"}, "--frames"},
        {{"--fixed-dt", "0"}, "from 0.0001 to 1"},
        {{"--fixed-dt", "5"}, "--fixed-dt"},
        {{"--scene", "../../etc/passwd"}, "Game_Character1"},
        {{"--scene", "Scenes/Map"}, "a scene name"},
        {{"--screenshot", "shot.jpg"}, ".png"},
        {{"--script", "/no/such/script.txt"}, "--script"},
        {{"--lang", "ru; rm"}, "ru_RU"},
        {{"--lang", "fr"}, "\"fr\" is not a language the game plays; give English (en) or Russian (ru)"},
        {{"--lang", "Klingon"},
         "\"Klingon\" is not a language the game plays; give English (en) or Russian (ru)"},
        {{"--lang", "pt_BR.UTF-8"}, "not a language the game plays"},
        {{"--seed", "-1"}, "--seed: -1 is not a seed; give a whole number from 0 to 18446744073709551615"},
        {{"--seed", "1", "--seed", "2"}, "--seed"},
        {{"--data-dir", ""}, "leave out --data-dir"},
        {{"--stats", "/tmp"}, "is a folder"},
        {{"--no-such-option"}, "--no-such-option"},
        {{"stray"}, "stray"},
        {{"--ads", "sometimes"}, "fail-load"},
    };
    for (const auto& c : cases) {
        const Parsed p = ParseLine(c.args);
        const std::string what = c.args.front() + " " + c.args.back();
        // Stops here when there is no code, as the next line dereferences it.
        ASSERT_TRUE(p.exitCode.has_value()) << what;
        EXPECT_EQ(*p.exitCode, App::kExitUsage) << what;
        EXPECT_NE(p.err.find(c.messagePart), std::string::npos) << what << ": " << p.err;
        // Exactly one newline: a second line of advice fails just as a missing line end does.
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << what << ": " << p.err;
        EXPECT_TRUE(p.out.empty()) << what;
    }
}

TEST(AppOptionsTest, HelpListsEveryOptionAndExitsCleanly) {
    const Parsed p = ParseLine({"--help"});
    // An empty exit code is not equal to 0, so this also fails if help lets the program go on.
    ASSERT_EQ(p.exitCode, 0);
    for (const char* option :
         {"--data-dir", "--lang", "--seed", "--scene", "--headless", "--frames", "--fixed-dt", "--script",
          "--screenshot", "--log-file", "--verbose", "--stats", "--no-vsync", "--ads", "--help"}) {
        EXPECT_NE(p.out.find(option), std::string::npos) << option;
    }
    EXPECT_NE(p.out.find("English (en) or Russian (ru)"), std::string::npos) << "the languages --lang takes";
    EXPECT_NE(p.out.find("~/.local/share/dressup"), std::string::npos) << "the default data folder";
    // The 2 is typed out in the text searched for, so a change of App::kExitUsage has to be made
    // here as well.
    EXPECT_NE(p.out.find("  2  a bad option"), std::string::npos) << "the usage exit code";
}

TEST(AppOptionsTest, WithoutTheGamesLanguagesAnyLanguageTheDeviceKnowsIsTaken) {
    // Parse is called directly because ParseLine always hands over kPlayed, with which the same fr
    // is refused above.
    const char* argv[] = {"dressup", "--lang", "fr"};
    AppOptions options;
    std::ostringstream out, err;
    EXPECT_FALSE(AppOptions::Parse(3, argv, options, out, err).has_value()) << err.str();
    EXPECT_EQ(options.language, "fr");
}

}  // namespace
}  // namespace platform
