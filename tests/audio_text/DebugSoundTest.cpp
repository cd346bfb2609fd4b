#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Game.h"
#include "audio_text/DebugSound.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TestWorld.h"

namespace game {
namespace {

// The game's own start-up over two small scenes: the debug helper is made before the first scene
// loads, hears Z in the first scene, and goes when the second takes over.
TEST(DebugSoundTest, ZClearsThePreferenceStoreInTheFirstSceneOnly) {
    platform::testing::TestWorld t({.freshAssets = true});
    const auto scenes = t.assetsDir() / "Scenes";
    std::filesystem::create_directories(scenes);
    std::ofstream(scenes / "BuildList.json") << R"({"scenes": ["First", "Second"]})";
    std::ofstream(scenes / "First.json") << R"({"objects": [{"name": "FirstRoot"}]})";
    std::ofstream(scenes / "Second.json") << R"({"objects": [{"name": "SecondRoot"}]})";
    auto& prefs = t->GetService<platform::PreferenceStore>();
    prefs.SetInt("money", 40);
    prefs.SetString("languageManual", "Spanish");
    InstallGame(t.world());
    auto& manager = t->GetService<platform::SceneManager>();
    manager.LoadFirstScene();
    t.Step();
    ASSERT_EQ(t->activeScene().name(), "First");

    t.PressKey(platform::Key::X);
    EXPECT_TRUE(prefs.HasKey("money"));
    t->input().SetDebugKeys(true);
    t.PressKey(platform::Key::Z);
    EXPECT_FALSE(prefs.HasKey("money"));
    EXPECT_FALSE(prefs.HasKey("languageManual"));
    EXPECT_THAT(t.gameLines(), ::testing::Contains("<color=green>KeyCode.Z DELETE</color>"));

    manager.LoadScene("Second");
    t.Step();
    ASSERT_EQ(t->activeScene().name(), "Second");
    EXPECT_EQ(t->FindObject(DebugSound::kObjectName, true), nullptr);
    prefs.SetInt("money", 40);
    t.PressKey(platform::Key::Z);
    EXPECT_TRUE(prefs.HasKey("money"));
}

}  // namespace
}  // namespace game
