/*
 * Starts the whole game headless and checks how a run begins and ends: a scripted key, a start
 * scene that does not load, a script step that fails, and the music. A test first fills in
 * options, by hand or through Script, then calls Start, which builds the app from them and
 * attaches the log sink, and then Run. The fixture keeps the app and the log, so both can still be
 * read after Run returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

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
    // Call this before Start, which hands options to the app. Tests that skip it run without a
    // script and set options.frames instead.
    void Script(const std::string& text) {
        options.script = data / "script.txt";
        std::ofstream(options.script) << text;
    }
    platform::App& Start() {
        app = std::make_unique<platform::App>(options);
        InstallGame(app->world());
        app->world().log().AddSink(log);
        return *app;
    }

    platform::testing::TempFolder folder{"dressup-startup-"};
    // Refers into folder, so folder has to be declared first; the constructor copies the path into
    // options.
    const std::filesystem::path& data = folder.path();
    platform::AppOptions options;
    std::unique_ptr<platform::App> app;
    std::shared_ptr<platform::CaptureLogSink> log = std::make_shared<platform::CaptureLogSink>();
};

TEST_F(StartupTest, ScriptedZKeyClearsTheStoreInTheFirstScene) {
    Script("wait 3 frames\nkey Z\n");
    platform::App& a = Start();
    auto& prefs = a.world().GetService<platform::PreferenceStore>();
    // Stored before Run, so there is something to lose when the script presses Z after three
    // frames.
    prefs.SetInt("money", 40);
    EXPECT_EQ(a.Run(), 0);
    EXPECT_FALSE(prefs.HasKey("money"));
    EXPECT_THAT(log->Texts(platform::LogSource::Game),
                ::testing::Contains("<color=green>KeyCode.Z DELETE</color>"));
}

TEST_F(StartupTest, AStartSceneThatCannotLoadEndsTheRunWithAnErrorCode) {
    options.scene = "NoSuchScene";
    options.frames = 100;
    platform::App& a = Start();
    EXPECT_EQ(a.Run(), platform::App::kExitNoStartScene);
    // 100 frames were allowed, so a count of 1 shows that the run gave up at once.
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
    ASSERT_TRUE(MusicController::instance);
    EXPECT_EQ(MusicController::instance->name(), "__MusicController__");
    EXPECT_TRUE(MusicController::instance->sceneObject().survivesSceneChanges());
    EXPECT_TRUE(AudioController::IsSoundPlaying(StreamGroup::MUSIC));
    // The Russian text means "sound not found", so its absence shows that no sound was reported
    // missing.
    EXPECT_THAT(log->Texts(platform::LogSource::Game),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("ЗВУК НЕ НАЙДЕН"))));
}

}  // namespace
}  // namespace game
