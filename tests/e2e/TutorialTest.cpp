#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "Game.h"
#include "platform/app/App.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TempFolder.h"
#include "tutorial/FingerDragAndDrop.h"
#include "tutorial/FingerTap.h"
#include "tutorial/TutorialController.h"

namespace game {
namespace {

// Counts, every frame, the fingers on screen.
class FingerWatcher : public platform::ComponentClass<FingerWatcher, platform::Behaviour> {
  public:
    int tapFrames = 0;
    int dragFrames = 0;
    void Update() override {
        tapFrames += !world().FindObjectsOfType<FingerTap>().empty();
        dragFrames += !world().FindObjectsOfType<FingerDragAndDrop>().empty();
    }
};

struct Visit {
    int exitCode = -1;
    int tapFrames = 0;
    int dragFrames = 0;
    bool done = false;
    std::vector<std::string> errors;
};

// The example script played through the executable's own loop, twice on one data folder: a first
// visit and a second one.
class TutorialTest : public ::testing::Test {
  protected:
    Visit Play() {
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.seed = 1;
        options.dataDir = data;
        options.script = std::filesystem::path(DRESSUP_SOURCE_DIR) / "docs/examples/tutorial.txt";
        platform::App app(options);
        InstallGame(app.world());
        auto log = std::make_shared<platform::CaptureLogSink>();
        app.world().log().AddSink(log);
        platform::Ref<FingerWatcher> watcher;
        app.world().GetService<platform::SceneManager>().AddStartupHook(platform::StartupMoment::AfterFirstScene,
                                                                         [&] {
                                                                             platform::SceneObject& o =
                                                                                 app.world().CreateObject("Watcher");
                                                                             o.SetSurvivesSceneChanges(true);
                                                                             watcher = &o.AddComponent<FingerWatcher>();
                                                                         });
        Visit v;
        v.exitCode = app.Run();
        if (watcher) {
            v.tapFrames = watcher->tapFrames;
            v.dragFrames = watcher->dragFrames;
        }
        v.done = app.world().GetService<platform::PreferenceStore>().GetInt(TutorialController::kDoneKey) == 1;
        for (const auto& line : log->lines()) {
            if (line.level == platform::LogLevel::Error) v.errors.push_back(line.text);
        }
        return v;
    }

    platform::testing::TempFolder folder{"dressup-tutorial-"};
    const std::filesystem::path& data = folder.path();
};

TEST_F(TutorialTest, TheHintsShowOnAFirstVisitAndNotOnTheNext) {
    const Visit first = Play();
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_THAT(first.errors, ::testing::IsEmpty());
    EXPECT_GT(first.tapFrames, 100);  // six taps, three seconds
    EXPECT_GT(first.dragFrames, 30);
    EXPECT_TRUE(first.done);
    // The child followed the drag hint: the long hair is what Mia wears.
    std::ifstream outfitFile(data / "Characters" / "Character1.json");
    const nlohmann::json outfit = nlohmann::json::parse(outfitFile, nullptr, false);
    EXPECT_EQ(outfit.value("list_Clothes", nlohmann::json::array()),
              nlohmann::json::parse(R"([{"clothName": "Hair_Long_Honey"}])"));
    for (const char* shot : {"tutorial_tap.png", "tutorial_drag.png", "tutorial_dragging.png", "tutorial_done.png"}) {
        SDL_Surface* picture = IMG_Load((data / shot).c_str());
        ASSERT_NE(picture, nullptr) << shot;
        EXPECT_EQ(picture->w, 1280);
        SDL_FreeSurface(picture);
    }

    const Visit second = Play();
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_THAT(second.errors, ::testing::IsEmpty());
    EXPECT_EQ(second.tapFrames, 0);
    EXPECT_EQ(second.dragFrames, 0);
}

}  // namespace
}  // namespace game
