/*
 * Opens the level select, taps its buttons where they stand and checks which scene is active
 * afterwards. A level button's object name is a build index written as a number, so one string
 * serves to find the button, to check its label and to tell which scene it should load.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "Game.h"
#include "match3/LevelButton.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneManager.h"

namespace game::testing {
namespace {

// The level select of the game's own build list, with the test's camera kept through scene changes.
class SceneButtonsTest : public ::testing::Test {
  protected:
    // The component types are registered before the scene that uses them is loaded. The two steps
    // let the load finish before a test looks for buttons.
    SceneButtonsTest() {
        RegisterGameComponents(t->componentTypes());
        t.camera().sceneObject().SetSurvivesSceneChanges(true);
        scenes.LoadScene(Match3Tables().levelSelect);
        t.Step(2);
    }
    // Looks the object up by name at each press, so the name must exist in the active scene. The
    // step after the tap lets a scene change take effect.
    void Press(const std::string& object) {
        t.TapAt(t->FindObject(object)->transform().position().xy());
        t.Step();
    }

    TestWorld t;
    platform::SceneManager& scenes = t->GetService<platform::SceneManager>();
};

TEST_F(SceneButtonsTest, EachLevelButtonShowsAndLoadsItsLevelsBuildIndex) {
    const auto& levels = Match3Tables().levels;
    for (const auto& level : levels) {
        const std::string index = std::to_string(scenes.buildList().IndexOf(level.scene));
        platform::SceneObject* button = t->FindObject(index);
        ASSERT_NE(button, nullptr) << level.scene;
        EXPECT_EQ(button->transform()
                      .Find(LevelButton::kTextName)
                      ->sceneObject()
                      .GetComponent<platform::TextMesh>()
                      ->text,
                  index);
    }
    // Pressed after the loop, because it leaves the level select and the buttons go with it.
    Press(std::to_string(scenes.buildList().IndexOf(levels.back().scene)));
    EXPECT_EQ(t->activeScene().name(), levels.back().scene);
}

TEST_F(SceneButtonsTest, ALevelButtonNamedOutsideTheBuildListLoadsNothing) {
    platform::SceneObject* button =
        t->FindObject(std::to_string(scenes.buildList().IndexOf(Match3Tables().levels[0].scene)));
    // One index past the list, one below it and one that is no number. As nothing loads, the same
    // button stays valid and can be renamed for the next round.
    for (const char* name : {"99", "-1", "two"}) {
        button->SetName(name);
        Press(name);
        EXPECT_EQ(t->activeScene().name(), Match3Tables().levelSelect) << name;
    }
    const auto lines = t.gameLines();
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("The level button \"99\" names no scene")));
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("The level button \"-1\" names no scene")));
    EXPECT_THAT(lines, ::testing::Contains(
                           ::testing::HasSubstr("The level button \"two\" is not named by a build index")));
}

TEST_F(SceneButtonsTest, TheBackButtonReturnsToTheFirstSceneOfTheBuild) {
    Press("Back Button");
    EXPECT_EQ(t->activeScene().buildIndex(), 0);
    EXPECT_EQ(t->activeScene().name(), scenes.buildList().NameAt(0));
}

}  // namespace
}  // namespace game::testing
