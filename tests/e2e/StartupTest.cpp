/*
 * Starts the whole game headless and checks how a run begins and ends: debug keys, exit codes,
 * music and the finishing of an interrupted reset. Each test first fills in the options, and a
 * script or files in the data folder where it needs them, then calls Start to build the App and
 * Run to play it. Start returns before any frame has run, so a test can still put values into the
 * preference store in between. The App outlives Run, which lets the checks read its world, store
 * and captured log afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Game.h"
#include "audio_text/AudioController.h"
#include "audio_text/MusicController.h"
#include "platform/app/App.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempFolder.h"

namespace game {
namespace {

// The game started as the executable starts it, headless, in a fresh data folder.
class StartupTest : public ::testing::Test {
  protected:
    StartupTest() {
        options.headless = true;
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.seed = 1;
        options.dataDir = data;
    }
    // Call it before Start, which hands the options to the App. A second call replaces the earlier
    // text, as opening the stream empties the file.
    void Script(const std::string& text) {
        options.script = data / "script.txt";
        std::ofstream(options.script) << text;
    }
    // The new App is built before the assignment destroys an older one, so a test that starts
    // twice resets app itself first.
    platform::App& Start() {
        app = std::make_unique<platform::App>(options);
        InstallGame(app->world());
        app->world().log().AddSink(log);
        return *app;
    }

    platform::testing::TempFolder folder{"dressup-startup-"};
    // A reference into folder, so it has to be declared after it. The app, declared later still,
    // is destroyed before the folder is.
    const std::filesystem::path& data = folder.path();
    platform::AppOptions options;
    std::unique_ptr<platform::App> app;
    std::shared_ptr<platform::CaptureLogSink> log = std::make_shared<platform::CaptureLogSink>();
};

TEST_F(StartupTest, ScriptedZKeyClearsTheStoreInTheFirstScene) {
    Script("wait 3 frames\nkey Z\n");
    options.debugKeys = true;
    platform::App& a = Start();
    auto& prefs = a.world().GetService<platform::PreferenceStore>();
    // Stored between Start and Run, so that the missing key afterwards is the work of the scripted
    // press and not of an empty store.
    prefs.SetInt("money", 40);
    EXPECT_EQ(a.Run(), 0);
    EXPECT_FALSE(prefs.HasKey("money"));
    EXPECT_THAT(log->Texts(platform::LogSource::Game),
                ::testing::Contains("<color=green>KeyCode.Z DELETE</color>"));
}

// A child at a laptop presses every developer's key in Mia's scene: without --debug-keys nothing
// happens; with it Z wipes the store and Q pays coins.
TEST_F(StartupTest, TheDebugKeysActOnlyWithTheirOption) {
    for (const bool on : {false, true}) {
        options.debugKeys = on;
        options.scene = "Game_Character1";
        Script("wait 1s\nkey Q\nkey A\nkey Alpha1\nwait 5 frames\nkey Z\nwait 5 frames\n");
        // A fresh sink for each pass; with the old one the second pass would count lines captured
        // in the first.
        log = std::make_shared<platform::CaptureLogSink>();
        platform::App& a = Start();
        auto& prefs = a.world().GetService<platform::PreferenceStore>();
        // Both passes share one data folder, so the values are set anew each time and don't rest
        // on what the pass before left behind.
        prefs.SetInt("CurrentLevel", 3);
        prefs.SetInt("money", 40);
        ASSERT_EQ(a.Run(), 0);
        std::vector<std::string> keyLines;
        for (const std::string& line : log->Texts(platform::LogSource::Game)) {
            if (line.find("KeyCode") != std::string::npos) keyLines.push_back(line);
        }
        if (on) {
            EXPECT_FALSE(prefs.HasKey("CurrentLevel"));
            EXPECT_EQ(keyLines.size(), 5u) << "Q, A, 1 and Z twice (the scene's and the start-up's)";
        } else {
            EXPECT_EQ(prefs.GetInt("CurrentLevel"), 3);
            EXPECT_EQ(prefs.GetInt("money"), 40);
            EXPECT_THAT(keyLines, ::testing::IsEmpty());
        }
        // One comparison serves both passes: with the keys off the panel has to be found, with
        // them on it must not be.
        EXPECT_EQ(a.world().FindObject("MainPanel") == nullptr, on) << "the screenshot key hides the top bar";
        // Ends this pass's App before the next is built, so that two games never exist at once.
        app.reset();
    }
}

TEST_F(StartupTest, AStartSceneThatCannotLoadEndsTheRunWithAnErrorCode) {
    options.scene = "NoSuchScene";
    // An upper bound in case the run doesn't stop by itself. The frame count of 1 below shows that
    // it ended at once and not after all 100.
    options.frames = 100;
    platform::App& a = Start();
    EXPECT_EQ(a.Run(), platform::App::kExitNoStartScene);
    EXPECT_EQ(a.world().time().frameCount(), 1);
    EXPECT_THAT(log->Texts(platform::LogSource::Engine),
                ::testing::Contains(::testing::HasSubstr("\"NoSuchScene\" did not load")));
}

TEST_F(StartupTest, AScriptStepNamingAnObjectThatIsNotThereFailsTheRunAfterReportingIt) {
    Script("wait 2 frames\ntap object NoSuchObject\n");
    EXPECT_EQ(Start().Run(), platform::App::kExitScriptStepFailed);
    EXPECT_THAT(log->Texts(platform::LogSource::Engine),
                ::testing::Contains(::testing::HasSubstr("script.txt:2: no active scene object named")));
}

TEST_F(StartupTest, MusicPlaysFromTheFirstSceneOnAndIsKept) {
    options.frames = 5;
    platform::App& a = Start();
    EXPECT_EQ(a.Run(), 0);
    // Stops the test when there is no instance, as the next lines go through it.
    ASSERT_TRUE(MusicController::instance);
    EXPECT_EQ(MusicController::instance->name(), "__MusicController__");
    EXPECT_TRUE(MusicController::instance->sceneObject().survivesSceneChanges());
    EXPECT_TRUE(AudioController::IsSoundPlaying(StreamGroup::MUSIC));
    EXPECT_THAT(log->Texts(platform::LogSource::Game),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("ЗВУК НЕ НАЙДЕН"))));
}

// A reset of progress cut short once its marker was written, with the outfits and colourings, the
// coins and the level still there: the next start finishes it before the first scene, keeping the
// settings and the pictures.
TEST_F(StartupTest, AResetCutShortIsFinishedByTheNextStartBeforeTheFirstScene) {
    // Creates the folders first, since an output stream doesn't. All files are written before
    // Start, so the App finds them as a cut-short reset would leave them.
    const auto write = [&](const std::filesystem::path& relative, const std::string& text) {
        std::filesystem::create_directories((data / relative).parent_path());
        std::ofstream(data / relative) << text;
    };
    // Two keys that the reset has to remove and one setting, calmMode, that has to stay: wiping
    // the whole store would fail the test just as leaving it alone would.
    write("prefs.json", R"({"int": {"money": 300, "CurrentLevel": 4, "calmMode": 1}})");
    write("Characters/Character1.json", "{}");
    write("Game_Character1/Dress/Dress_Puff.json", "{}");
    write("Pictures/2026-12-24_10-00-00_Character1.png", "kept");
    write("progress-reset.pending", "reset\n");
    options.frames = 3;
    platform::App& a = Start();
    EXPECT_EQ(a.Run(), 0);
    const auto& prefs = a.world().GetService<platform::PreferenceStore>();
    EXPECT_FALSE(prefs.HasKey("money"));
    EXPECT_FALSE(prefs.HasKey("CurrentLevel"));
    EXPECT_EQ(prefs.GetInt("calmMode"), 1);
    EXPECT_FALSE(std::filesystem::exists(data / "Characters"));
    EXPECT_FALSE(std::filesystem::exists(data / "Game_Character1"));
    EXPECT_TRUE(std::filesystem::exists(data / "Pictures/2026-12-24_10-00-00_Character1.png"));
    EXPECT_FALSE(std::filesystem::exists(data / "progress-reset.pending"));
    // The checks above ask the store in memory; this reads the file itself, where old coins would
    // come back at the next start.
    std::stringstream stored;
    stored << std::ifstream(data / "prefs.json").rdbuf();
    EXPECT_THAT(stored.str(), ::testing::Not(::testing::HasSubstr("money")))
        << "the store on disk is reset too";
    EXPECT_THAT(log->Texts(platform::LogSource::Game),
                ::testing::Contains("A reset of the progress was cut short; it is finished now"));
}

}  // namespace
}  // namespace game
