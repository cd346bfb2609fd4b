/*
 * Runs whole App sessions without a window and checks the exit code, the number of frames and what
 * was written to the log and to files. A test first sets the options, since Start builds the App
 * from them and then puts recorders into its hooks. Run plays the frames, during which the
 * recorders fill shots and scenes and read the two outcome flags. A session may end by its frame
 * limit, its script, the quit key, the quit hook or a failure, and the tests tell these apart by
 * code and frame count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/app/App.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

// Runs the program's loop headless, in a fresh data folder, with the drawing and scene slots
// filled by recorders.
class AppTest : public ::testing::Test {
  protected:
    AppTest() {
        options.headless = true;
        options.fixedDeltaTime = 0.1f;
        options.dataDir = folder;
    }

    std::filesystem::path WriteScript(const std::string& text) {
        const auto file = folder / "script.txt";
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before an App reads it. A second call in the same test replaces the first script.
        std::ofstream(file) << text;
        return file;
    }
    App& Start() {
        // A second call builds the new App before the old one is destroyed. A reference from the
        // earlier Start is then dead, while log, shots and scenes carry on across runs.
        app = std::make_unique<App>(options);
        app->world().log().AddSink(log);
        app->hooks().saveScreenshot = [this](const std::filesystem::path& file) {
            shots.push_back(file);
            // The recorder logs the reason itself before it reports failure, because
            // ExitCodeSaysWhatWentWrong looks for an error line beside the code.
            if (!screenshotsWork) app->world().log().EngineError("cannot save " + file.string());
            return screenshotsWork;
        };
        app->hooks().loadStartScene = [this](const std::string& name) {
            scenes.push_back(name + " at frame " + std::to_string(app->world().time().frameCount()));
        };
        app->hooks().startSceneLoaded = [this] { return sceneLoads; };
        return *app;
    }
    std::int64_t frames() { return app->world().time().frameCount(); }

    testing::TempFolder temp{"dressup-app-"};
    // Refers into temp, so temp has to be declared first: members are initialized in the order of
    // declaration.
    const std::filesystem::path& folder = temp.path();
    AppOptions options;
    std::unique_ptr<App> app;
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    std::vector<std::filesystem::path> shots;
    std::vector<std::string> scenes;
    bool screenshotsWork = true;
    bool sceneLoads = true;
};

TEST_F(AppTest, RunsToTheFrameLimitAfterLoadingTheStartScene) {
    options.frames = 5;
    options.scene = "Map";
    EXPECT_EQ(Start().Run(), 0);
    EXPECT_EQ(frames(), 5);
    EXPECT_THAT(scenes, ElementsAre("Map at frame 0"));
    EXPECT_TRUE(shots.empty());
}

TEST_F(AppTest, ScriptEndsTheRunAndItsScreenshotsGoToTheDataFolderAsDoesF12) {
    options.script = WriteScript("tap vp 0.5 0.5\nscreenshot tapped\nkey F12\nwait 3 frames\n");
    options.screenshot = folder / "out" / "final.png";
    EXPECT_EQ(Start().Run(), 0);
    EXPECT_EQ(frames(), 6);  // tap in 1 and 2, F12 in 3, then three frames of waiting
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0], folder / "tapped.png");
    EXPECT_EQ(shots[1].parent_path(), folder);
    EXPECT_EQ(shots[1].extension(), ".png");
    EXPECT_EQ(shots[2], folder / "out" / "final.png");
    // The recorder writes nothing, so this folder can only come from the App.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "out"));
}

TEST_F(AppTest, QuitKeyOrTheWindowEndsTheRun) {
    options.script = WriteScript("wait 2 frames\nkey Escape\nwait 100 frames\n");
    EXPECT_EQ(Start().Run(), 0);
    EXPECT_EQ(frames(), 3);

    // With the old script gone, the quit hook is what ends this run; the limit of 100 frames stops
    // the test if the hook is ignored.
    options.script.clear();
    options.frames = 100;
    App& windowed = Start();
    windowed.hooks().quitRequested = [this] { return app->world().time().frameCount() >= 4; };
    EXPECT_EQ(windowed.Run(), 0);
    EXPECT_EQ(frames(), 4);
}

TEST_F(AppTest, BrokenScriptRunsNothing) {
    options.script = WriteScript("tap px 1 1\nfly away\n");
    EXPECT_EQ(Start().Run(), 2);
    EXPECT_EQ(frames(), 0);
    EXPECT_TRUE(scenes.empty());
}

TEST_F(AppTest, ExitScreenshotWithoutDrawingFailsTheRunWithAnErrorLine) {
    options.frames = 1;
    options.screenshot = folder / "final.png";
    App& a = Start();
    a.hooks().saveScreenshot = nullptr;
    EXPECT_EQ(a.Run(), 1);
    ASSERT_EQ(log->Texts(LogSource::Engine).size(), 1u);
    EXPECT_NE(log->Texts(LogSource::Engine)[0].find("final.png"), std::string::npos);
}

TEST_F(AppTest, AScreenshotThatCannotBeWrittenIsOneErrorLine) {
    // A plain file where a folder is needed makes the write fail, whatever the rights of the user
    // who runs the test.
    std::ofstream(folder / "plain") << "a file, not a folder";
    options.frames = 1;
    options.screenshot = folder / "plain" / "end.png";
    // Built without Start, which would replace the App's own saveScreenshot with the recorder.
    App a(options);  // with the drawing's own screenshots
    a.world().log().AddSink(log);
    a.hooks().loadStartScene = [](const std::string&) {};
    a.hooks().startSceneLoaded = nullptr;
    EXPECT_EQ(a.Run(), App::kExitScreenshotFailed);
    std::vector<std::string> errors;
    for (const auto& line : log->lines()) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_THAT(errors, ElementsAre(::testing::HasSubstr("plain/end.png")));
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST_F(AppTest, StatsReportCountsEveryFrameOfTheRunEvenOneThatStopsEarly) {
    options.statsFile = folder / "stats.json";
    options.frames = 8;
    EXPECT_EQ(Start().Run(), App::kExitOk);
    auto report = ReadJson(options.statsFile);
    EXPECT_EQ(report["frames"], 8);
    EXPECT_LE(report["medianMs"].get<double>(), report["p99Ms"].get<double>());
    EXPECT_LE(report["p99Ms"].get<double>(), report["maxMs"].get<double>());
    EXPECT_GT(report["firstFrameMs"].get<double>(), 0.0);

    // This run stops after one frame. That frame is still counted, but the mean is null, not 0.
    sceneLoads = false;
    EXPECT_EQ(Start().Run(), App::kExitNoStartScene);
    report = ReadJson(options.statsFile);
    EXPECT_EQ(report["frames"], 1);
    EXPECT_TRUE(report["meanMs"].is_null());
}

TEST_F(AppTest, StatsReportThatCannotBeWrittenFailsTheRunWithAnErrorLine) {
    std::ofstream(folder / "plain") << "a file, not a folder";
    options.statsFile = folder / "plain" / "stats.json";
    options.frames = 2;
    EXPECT_EQ(Start().Run(), App::kExitStatsFailed);
    EXPECT_THAT(log->Texts(LogSource::Engine),
                ::testing::Contains(::testing::HasSubstr("cannot write the frame-time report")));
}

struct ExitCase {
    const char* what;
    const char* script;
    bool sceneLoads;
    bool screenshotsWork;
    int code;
    std::int64_t frames;
};

TEST_F(AppTest, ExitCodeSaysWhatWentWrong) {
    // A tap takes two frames and a screenshot none, hence 2. The scene that does not load stops
    // the run after frame 1, far short of the 50. A step whose object is not found does not stop
    // the script: the wait after it is played to frame 3, and the failure shows in the exit code.
    const ExitCase cases[] = {
        {"a clean run", "tap px 1 1\nscreenshot a", true, true, App::kExitOk, 2},
        {"a script screenshot that cannot be written", "tap px 1 1\nscreenshot a", true, false,
         App::kExitScreenshotFailed, 2},
        {"a start scene that does not load", "wait 50 frames", false, true, App::kExitNoStartScene, 1},
        {"a step naming an object that is not there", "tap object Nobody\nwait 2 frames", true, true,
         App::kExitScriptStepFailed, 3},
    };
    for (const auto& c : cases) {
        options.script = WriteScript(c.script);
        sceneLoads = c.sceneLoads;
        screenshotsWork = c.screenshotsWork;
        // The sink is shared by the Apps of all rows, so an error left from an earlier row would
        // count as this one's.
        log->Clear();
        EXPECT_EQ(Start().Run(), c.code) << c.what;
        EXPECT_EQ(frames(), c.frames) << c.what;
        const bool saidWhy =
            std::ranges::any_of(log->lines(), [](const auto& l) { return l.level == LogLevel::Error; });
        EXPECT_EQ(saidWhy, c.code != App::kExitOk) << c.what;
    }
}

// The environment of a machine without a display, for the life of the object.
class NoDisplay {
  public:
    NoDisplay() {
        for (auto& [name, value] : saved_) {
            // Copied into a string before unsetenv, after which the pointer may no longer be
            // valid.
            if (const char* v = std::getenv(name)) value = v;
            unsetenv(name);
        }
    }
    ~NoDisplay() {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name, value->c_str(), 1);
        }
    }
    NoDisplay(const NoDisplay&) = delete;
    NoDisplay& operator=(const NoDisplay&) = delete;

  private:
    std::pair<const char*, std::optional<std::string>> saved_[3] = {
        {"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
};

TEST_F(AppTest, WithoutADisplayAWindowRunSaysSoInOneLineAndStopsAfterTheFirstFrameUnlessToldOtherwise) {
    NoDisplay noDisplay;
    options.headless = false;
    for (const int asked : {-1, 3}) {
        options.frames = asked;
        // A log of its own for each round, log-1.txt and log3.txt, keeps the line count below to
        // one run.
        options.logFile = (folder / ("log" + std::to_string(asked) + ".txt")).string();
        EXPECT_EQ(Start().Run(), App::kExitOk);
        EXPECT_EQ(frames(), asked < 0 ? 1 : asked);
        // The App is still alive here, so the line has to be in the file by the time Run returns.
        std::ifstream in(options.logFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u) << "no sound line either: the run is headless";
        EXPECT_THAT(lines[0], ::testing::HasSubstr("there is no display"));
        EXPECT_THAT(lines[0], ::testing::HasSubstr("xvfb-run -a make run"));
    }
}

}  // namespace
}  // namespace platform
