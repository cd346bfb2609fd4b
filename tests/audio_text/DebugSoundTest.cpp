#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_text/DebugSound.h"
#include "platform/storage/PreferenceStore.h"
#include "support/TestWorld.h"

namespace game {
namespace {

TEST(DebugSoundTest, ZClearsThePreferenceStoreAndOnlyTheFirstSceneHasIt) {
    platform::testing::TestWorld t;
    auto& prefs = t->GetService<platform::PreferenceStore>();
    prefs.SetInt("money", 40);
    prefs.SetString("languageManual", "Spanish");
    DebugSound::Init();
    t.Step();
    t.PressKey(platform::Key::X);
    EXPECT_TRUE(prefs.HasKey("money"));

    t.PressKey(platform::Key::Z);
    EXPECT_FALSE(prefs.HasKey("money"));
    EXPECT_FALSE(prefs.HasKey("languageManual"));
    EXPECT_THAT(t.gameLines(), ::testing::ElementsAre("<color=green>KeyCode.Z DELETE</color>"));

    t->ReplaceActiveScene(t->NewScene("Next"));
    EXPECT_EQ(t->FindObject(DebugSound::kObjectName), nullptr);
}

}  // namespace
}  // namespace game
