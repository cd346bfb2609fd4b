#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "e2e/ExampleRun.h"
#include "platform/scene/SceneManager.h"
#include "support/TempFolder.h"
#include "tutorial/FingerDragAndDrop.h"
#include "tutorial/FingerTap.h"

namespace game {
namespace {

// Adds up the seconds in which each kind of finger is in the scene.
class FingerWatcher : public platform::ComponentClass<FingerWatcher, platform::Behaviour> {
  public:
    float tapSeconds = 0;
    float dragSeconds = 0;
    void Update() override {
        const float dt = world().time().deltaTime();
        tapSeconds += world().FindObjectsOfType<FingerTap>().empty() ? 0 : dt;
        dragSeconds += world().FindObjectsOfType<FingerDragAndDrop>().empty() ? 0 : dt;
    }
};

struct Visit {
    int exitCode = -1;
    float tapSeconds = 0;
    float dragSeconds = 0;
    std::vector<std::string> errors;
};

// The example script played through the executable's own loop, twice on one data folder: a first
// visit and a second one, with a frame every tenth of a second (the script counts in seconds).
// Nothing of the hints is kept between visits, so both show them.
class TutorialTest : public ::testing::Test {
  protected:
    Visit Play() {
        e2e::ExampleRun run("docs/examples/tutorial.txt",
                            {.data = data, .scene = "Game_Character1", .frameSeconds = 0.1f});
        platform::Ref<FingerWatcher> watcher;
        run.world().GetService<platform::SceneManager>().AddStartupHook(
            platform::StartupMoment::AfterFirstScene, [&] {
                platform::SceneObject& o = run.world().CreateObject("Watcher");
                o.SetSurvivesSceneChanges(true);
                watcher = &o.AddComponent<FingerWatcher>();
            });
        Visit v;
        v.exitCode = run.Run();
        if (watcher) {
            v.tapSeconds = watcher->tapSeconds;
            v.dragSeconds = watcher->dragSeconds;
        }
        v.errors = run.errors();
        return v;
    }

    platform::testing::TempFolder folder{"dressup-tutorial-"};
    const std::filesystem::path& data = folder.path();
};

TEST_F(TutorialTest, TheHintsShowOnEveryVisit) {
    const Visit first = Play();
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_THAT(first.errors, ::testing::IsEmpty());
    EXPECT_NEAR(first.tapSeconds, 3.0f, 0.15f);  // six taps half a second apart
    EXPECT_GT(first.dragSeconds, 0.5f);          // until the child did the same
    // The child followed the drag hint: the long hair is what Mia wears.
    std::ifstream outfitFile(data / "Characters" / "Character1.json");
    const nlohmann::json outfit = nlohmann::json::parse(outfitFile, nullptr, false);
    EXPECT_EQ(outfit.value("list_Clothes", nlohmann::json::array()),
              nlohmann::json::parse(R"([{"clothName": "Hair_Long_Honey"}])"));
    for (const char* shot :
         {"tutorial_tap.png", "tutorial_drag.png", "tutorial_dragging.png", "tutorial_done.png"}) {
        SDL_Surface* picture = IMG_Load((data / shot).c_str());
        ASSERT_NE(picture, nullptr) << shot;
        EXPECT_EQ(picture->w, 1280);
        SDL_FreeSurface(picture);
    }

    const Visit second = Play();
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_THAT(second.errors, ::testing::IsEmpty());
    EXPECT_NEAR(second.tapSeconds, 3.0f, 0.15f);
    EXPECT_GT(second.dragSeconds, 0.5f);
    EXPECT_LT(second.dragSeconds, first.dragSeconds + 1.0f) << "and it stops once the child did the drag";
}

}  // namespace
}  // namespace game
