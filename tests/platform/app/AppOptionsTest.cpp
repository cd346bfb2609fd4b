#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/app/AppOptions.h"

namespace platform {
namespace {

struct Parsed {
    std::optional<int> exitCode;
    AppOptions options;
    std::string out;
    std::string err;
};

Parsed ParseLine(std::vector<std::string> args) {
    args.insert(args.begin(), "dressup");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    Parsed p;
    std::ostringstream out, err;
    p.exitCode = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), p.options, out, err);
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
        {{"--data-dir", "/tmp/dressup-data"},
         [](const AppOptions& o) { return o.dataDir == "/tmp/dressup-data"; },
         "data folder"},
        {{"--screenshot", "out/final.PNG"},
         [](const AppOptions& o) { return o.screenshot == "out/final.PNG"; },
         "screenshot"},
        {{"--log-file", "run.log"}, [](const AppOptions& o) { return o.logFile == "run.log"; }, "log file"},
        {{"--stats", "out/stats.json", "--no-vsync"},
         [](const AppOptions& o) {
             return o.statsFile == "out/stats.json" && !o.vsync && !o.moduleSettings().vsync;
         },
         "frame-time report without vsync"},
        {{"--ads", "fail-show"},
         [](const AppOptions& o) { return o.moduleSettings().ads == DesktopAdsMode::FailShow; },
         "ads mode"},
        {{}, [](const AppOptions& o) { return o.ads == DesktopAdsMode::Ok; }, "ads work by default"},
        {{}, [](const AppOptions& o) { return !o.debugKeys; }, "no debug keys by default"},
        {{"--debug-keys"}, [](const AppOptions& o) { return o.debugKeys; }, "debug keys"},
    };
    for (const auto& c : cases) {
        const Parsed p = ParseLine(c.args);
        EXPECT_FALSE(p.exitCode.has_value()) << c.what << ": " << p.err;
        EXPECT_TRUE(c.holds(p.options)) << c.what;
    }
}

TEST(AppOptionsTest, ModuleSettingsCarryFolderLanguageAndHeadless) {
    const ModuleSettings s =
        ParseLine({"--headless", "--data-dir", "/tmp/x", "--lang", "Russian"}).options.moduleSettings();
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.dataDir, "/tmp/x");
    EXPECT_EQ(s.language, "Russian");
}

struct BadCase {
    std::vector<std::string> args;
    const char* messagePart;
};

TEST(AppOptionsTest, BadOptionsStopWithAMessageThatNamesTheFault) {
    const BadCase cases[] = {
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "many"}, "--frames"},
        {{"--fixed-dt", "0"}, "--fixed-dt"},
        {{"--fixed-dt", "5"}, "--fixed-dt"},
        {{"--scene", "../../etc/passwd"}, "Game_Character1"},
        {{"--scene", "Scenes/Map"}, "a scene name"},
        {{"--screenshot", "shot.jpg"}, ".png"},
        {{"--script", "/no/such/script.txt"}, "--script"},
        {{"--lang", "ru; rm"}, "ru_RU"},
        {{"--seed", "-1"}, "--seed"},
        {{"--data-dir", ""}, "leave out --data-dir"},
        {{"--stats", "/tmp"}, "is a folder"},
        {{"--no-such-option"}, "--no-such-option"},
        {{"--ads", "sometimes"}, "fail-load"},
    };
    for (const auto& c : cases) {
        const Parsed p = ParseLine(c.args);
        ASSERT_TRUE(p.exitCode.has_value()) << c.args.front() << " " << c.args.back();
        EXPECT_NE(*p.exitCode, 0) << c.args.front();
        EXPECT_NE(p.err.find(c.messagePart), std::string::npos) << c.args.front() << ": " << p.err;
    }
}

TEST(AppOptionsTest, HelpListsEveryOptionAndExitsCleanly) {
    const Parsed p = ParseLine({"--help"});
    ASSERT_EQ(p.exitCode, 0);
    for (const char* option :
         {"--data-dir", "--lang", "--seed", "--scene", "--headless", "--frames", "--fixed-dt", "--script",
          "--screenshot", "--log-file", "--stats", "--no-vsync", "--ads", "--debug-keys", "--help"}) {
        EXPECT_NE(p.out.find(option), std::string::npos) << option;
    }
    EXPECT_NE(p.out.find("Z clears every stored key"), std::string::npos);
}

}  // namespace
}  // namespace platform
