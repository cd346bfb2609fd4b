/*
 * Checks the parents' settings from several sides: volumes reach sounds already playing and those
 * started later, a language choice waits for a scene change, and a progress reset leaves settings
 * and pictures alone. The volume tests build their own worlds and write sound clips into them,
 * while the others share a fixture. Values go in through ParentSettings and are read back through
 * it, the preference store, the data folder, the translator or the audio sources themselves. The
 * translator is used through static calls, so the fixture resets it before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "audio_text/AudioController.h"
#include "audio_text/TextTranslator.h"
#include "flow/ProgressController.h"
#include "match3/SoundFxManager.h"
#include "parents/ParentSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ParentSettingsTest : public ::testing::Test {
  protected:
    // The world is a member, so it is built before this body runs and destroyed after the
    // destructor's body: both resets happen while it exists.
    ParentSettingsTest() { TextTranslator::Reset(); }
    ~ParentSettingsTest() override { TextTranslator::Reset(); }

    platform::PreferenceStore& prefs() { return t->GetService<platform::PreferenceStore>(); }
    // An output stream does not create folders, so the parents are made first. The temporary
    // stream closes at the end of its statement, so the file is complete before the test goes on.
    void Touch(const std::filesystem::path& relative) {
        const auto file = t.dataDir() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "{}";
    }

    platform::testing::TestWorld t;
};

TEST(ParentVolumesTest, VolumesScaleTheirGroupsLiveSoundsAtOnceAndTheSoundsThatFollow) {
    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
    for (const char* name : {"btn_1", "music_A"})
        platform::testing::WriteSilentWav(
            t.assetsDir() / "Resources/Sounds/NonLanguage" / (std::string(name) + ".wav"), 8000, 80000);
    AudioController::Preload();
    // The two sounds start at different volumes of their own, 0.5 here and the default 1 below, so
    // a setting that replaced a volume instead of scaling it would show.
    AudioHandler* music =
        AudioController::Play("music_A").Group(StreamGroup::MUSIC).Volume(0.5f).Start().handler();
    AudioHandler* click = AudioController::Play("btn_1").Group(StreamGroup::FX).Start().handler();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(click, nullptr);

    // The sound's own 0.5 times the setting's 0.5 gives 0.25, and no frame is stepped in between,
    // so the change has to be immediate.
    ParentSettings::SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(music->aus->volume(), 0.25f);
    EXPECT_FLOAT_EQ(click->aus->volume(), 1.0f) << "the sound volume is another setting";
    ParentSettings::SetSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(click->aus->volume(), 0.25f);
    // A sound started after the change must get 1 x 0.25 by itself, with no second call to the
    // setter.
    AudioHandler* next = AudioController::Play("btn_1").Group(StreamGroup::FX).Start().handler();
    EXPECT_FLOAT_EQ(next->aus->volume(), 0.25f);

    // A value out of range is limited, not refused: 7 reads back as 1.
    ParentSettings::SetMusicVolume(7.0f);
    EXPECT_FLOAT_EQ(ParentSettings::MusicVolume(), 1.0f) << "kept between silent and full";
    EXPECT_FLOAT_EQ(t->GetService<platform::PreferenceStore>().GetFloat("soundVolume"), 0.25f);
}

// The match-3 board plays its own audio sources; the sound volume scales them too, from their
// scene volume each time, never from the last scaled one.
TEST(ParentVolumesTest, TheBoardsSoundsFollowTheSoundVolumeFromTheirSceneVolume) {
    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
    const auto clip = t.assetsDir() / "Resources/Sounds/NonLanguage/whop.wav";
    platform::testing::WriteSilentWav(clip, 8000, 8000);
    auto& source = t.Make<platform::AudioSource>("Whop");
    source.SetClip(t->GetService<platform::Resources>().Load<platform::AudioClip>("Sounds/NonLanguage/whop"));
    source.SetVolume(0.8f);
    auto& board = t.Make<SoundFxManager>("SoundFx");
    board.whopSound = &source;
    ParentSettings::SetSoundVolume(0.5f);
    // Play takes a pointer to a member, not a source, so it has to reach the source through the
    // board made above. The result is 0.8 x 0.5 = 0.4.
    SoundFxManager::Play(&SoundFxManager::whopSound);
    EXPECT_FLOAT_EQ(source.volume(), 0.4f);
    // Scaling the last result again would give 0.4 x 0.5 = 0.2 here, and the full setting below
    // could then not bring back 0.8.
    SoundFxManager::Play(&SoundFxManager::whopSound);
    EXPECT_FLOAT_EQ(source.volume(), 0.4f);
    ParentSettings::SetSoundVolume(1.0f);
    SoundFxManager::Play(&SoundFxManager::whopSound);
    EXPECT_FLOAT_EQ(source.volume(), 0.8f);
}

TEST_F(ParentSettingsTest, TheLanguageChangesWithTheNextSceneNotBefore) {
    prefs().SetString("languageManual", "English");
    // This lookup comes before the change, so English is already in use when Spanish is stored.
    EXPECT_EQ(TextTranslator::Translate("corner_sound"), "Sound");
    ParentSettings::SetLanguage("Spanish");
    EXPECT_EQ(prefs().GetString("languageManual"), "Spanish");
    EXPECT_EQ(TextTranslator::Translate("corner_sound"), "Sound") << "the screen shown keeps its language";
    EXPECT_EQ(ParentSettings::Language(), "Spanish") << "yet the choice is what the corner shows";
    t->ReplaceActiveScene(t->NewScene("Next"));
    EXPECT_EQ(TextTranslator::Translate("corner_sound"), "Sonido");
    // A second scene change shows that the new language stays, and is not just used for one scene.
    t->ReplaceActiveScene(t->NewScene("After"));
    EXPECT_EQ(TextTranslator::Translate("corner_sound"), "Sonido");
}

TEST_F(ParentSettingsTest, AnUnknownLanguageIsRefusedAndNothingIsStored) {
    ParentSettings::SetLanguage("Klingon");
    // The fixture stores no language, so the key can only exist if SetLanguage wrote it. The
    // single matcher below also fails if more than one line is logged.
    EXPECT_FALSE(prefs().HasKey("languageManual"));
    EXPECT_THAT(t.gameLines(), ElementsAre(HasSubstr("The language \"Klingon\" is not one the game has")));
}

TEST_F(ParentSettingsTest, AResetForgetsTheProgressAndKeepsTheSettingsAndThePictures) {
    // One sample of each kind of progress is set up: the level, the coins, an owned outfit, and
    // files in the character folders.
    ProgressController::SetCurrentLevel(4);
    prefs().SetInt("money", 300);
    prefs().SetInt("Dress_Puff_Dots_Cherry", 1);
    ParentSettings::SetCalmMode(true);
    ParentSettings::SetAskBeforeVideo(true);
    ParentSettings::SetMusicVolume(0.25f);
    prefs().SetString("languageManual", "Portuguese");
    Touch("Characters/Character1.json");
    Touch("Game_Character1/Dress/Dress_Puff_Dots_Cherry.json");
    Touch("Pictures/2026-12-24_Character1.png");

    ParentSettings::ResetProgress();

    EXPECT_EQ(ProgressController::CurrentLevel(), 0);
    EXPECT_FALSE(prefs().HasKey("money"));
    EXPECT_FALSE(prefs().HasKey("Dress_Puff_Dots_Cherry"));
    EXPECT_TRUE(ParentSettings::CalmMode());
    EXPECT_TRUE(ParentSettings::AskBeforeVideo());
    EXPECT_FLOAT_EQ(ParentSettings::MusicVolume(), 0.25f);
    // The sound volume was not set in this test, so 1 is its default and shows that the reset left
    // no other value behind.
    EXPECT_FLOAT_EQ(ParentSettings::SoundVolume(), 1.0f);
    EXPECT_EQ(prefs().GetString("languageManual"), "Portuguese");
    // The folders themselves must be gone, not only the files in them.
    EXPECT_FALSE(std::filesystem::exists(t.dataDir() / "Characters"));
    EXPECT_FALSE(std::filesystem::exists(t.dataDir() / "Game_Character1"));
    EXPECT_TRUE(std::filesystem::exists(t.dataDir() / "Pictures/2026-12-24_Character1.png"));
}

TEST_F(ParentSettingsTest, AFreshInstallHasTheGameAsItAlwaysWas) {
    // Nothing is stored beforehand, so these are the values that the getters give for missing
    // keys.
    EXPECT_FALSE(ParentSettings::CalmMode());
    EXPECT_FALSE(ParentSettings::AskBeforeVideo());
    EXPECT_FLOAT_EQ(ParentSettings::SoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(ParentSettings::MusicVolume(), 1.0f);
}

}  // namespace
}  // namespace game
