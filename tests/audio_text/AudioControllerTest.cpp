/*
 * Checks the sound service with silent clips written into a test world's resource folder. Each
 * fixture writes its files first and then calls Preload; the tests start sounds, step the world's
 * time and look at the scene objects, the list of current clips and the logged lines. The clip
 * lengths are chosen so that a length or a moment of removal tells which clip was played and when
 * its time began.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "audio_text/AudioController.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"

namespace game {
namespace {

using platform::testing::TestWorld;
using ::testing::ElementsAre;

constexpr int kRate = 8000;

// A resource folder with a few clips of known lengths; "shared" exists in both folders.
void MakeSounds(const std::filesystem::path& assets) {
    const auto sounds = assets / "Resources" / "Sounds";
    // Lengths become frame counts at kRate: 0.8 seconds of "wear" is 0.8 * 8000 = 6400 frames.
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{
             {"btn_1", 0.1}, {"wear", 0.8}, {"music_A", 2.0}, {"shared", 0.3}}) {
        platform::testing::WriteSilentWav(sounds / "NonLanguage" / (name + ".wav"), kRate,
                                          static_cast<int>(seconds * kRate));
    }
    // 4000 frames at 8000 a second last 0.5 seconds, unlike the plain clip's 0.3, so the length
    // alone shows which "shared" was picked.
    platform::testing::WriteSilentWav(sounds / "Multilanguage" / "Russian" / "shared.wav", kRate, kRate / 2);
}

class AudioControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeSounds(t.assetsDir());
        AudioController::Preload();
    }

    int CountObjects(const std::string& name) {
        int n = 0;
        t->activeScene().VisitObjects(true, [&](platform::SceneObject& o) {
            n += o.name() == name;
            return true;
        });
        return n;
    }

    // Built anew with the fixture for each test and before SetUp, which needs its assets folder.
    TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
};

TEST_F(AudioControllerTest, UnknownNameLogsAndMakesNothing) {
    const auto objects = t->activeScene().objectCount();
    // The chain is run to its end on purpose: Group and Start have to be callable on a sound that
    // was not found.
    PlayedSound s = AudioController::Play("nope").Group(StreamGroup::FX).Start();
    EXPECT_FALSE(s);
    EXPECT_THAT(t.gameLines(), ElementsAre("ЗВУК НЕ НАЙДЕН nope"));
    EXPECT_EQ(t->activeScene().objectCount(), objects);
    EXPECT_TRUE(AudioController::list_CurClips.empty());
}

TEST_F(AudioControllerTest, SameClipTwiceGivesTwoLiveSoundsThatStopTogether) {
    AudioController::Play("btn_1").Group(StreamGroup::FX).Start();
    AudioController::Play("btn_1").Group(StreamGroup::FX).Start();
    EXPECT_EQ(CountObjects("__SOUND[btn_1]"), 2);
    EXPECT_EQ(AudioController::list_CurClips.size(), 2u);
    EXPECT_TRUE(AudioController::IsSoundPlaying("btn_1"));

    EXPECT_EQ(AudioController::StopSound("btn_1"), 2);
    // Asked again before any step: stopped sounds must leave the count at once, while their scene
    // objects are checked only after a step.
    EXPECT_EQ(AudioController::StopSound("btn_1"), 0);
    t.Step();
    EXPECT_EQ(CountObjects("__SOUND[btn_1]"), 0);
}

TEST_F(AudioControllerTest, SoundIsRemovedItsLengthAfterStartNotAfterPlay) {
    PlayedSound wear = AudioController::Play("wear");
    t.StepSeconds(0.3f);  // created but not started
    wear.Group(StreamGroup::FX).Start();
    // Now 1.0 second after Play but only 0.7 after Start, so a 0.8 second clip timed from Play
    // would already be gone. The next 0.1 second completes its length.
    t.StepSeconds(0.7f);
    EXPECT_EQ(CountObjects("__SOUND[wear]"), 1);
    t.StepSeconds(0.1f);
    EXPECT_EQ(CountObjects("__SOUND[wear]"), 0);
    EXPECT_TRUE(AudioController::list_CurClips.empty());
}

TEST_F(AudioControllerTest, VoicedClipWinsOverTheSameName) {
    PlayedSound s = AudioController::Play("shared");
    EXPECT_FLOAT_EQ(static_cast<float>(s), 0.5f);
}

// Clips are read on their first play: a damaged file that is never played says nothing, and a
// damaged voiced clip gives its error line when asked for and leaves the plain one of its name.
class DamagedClipsTest : public AudioControllerTest {
  protected:
    // Replaces the base SetUp, so it makes the good sounds itself. They come first because
    // ofstream creates no folders, and Preload comes last so that the damaged files are already
    // there.
    void SetUp() override {
        const auto sounds = t.assetsDir() / "Resources" / "Sounds";
        MakeSounds(t.assetsDir());
        std::ofstream(sounds / "NonLanguage" / "unplayed.wav") << "not a sound";
        std::ofstream(sounds / "Multilanguage" / "Russian" / "wear.wav") << "not a sound";
        AudioController::Preload();
    }
};

TEST_F(DamagedClipsTest, ClipsAreReadWhenFirstPlayed) {
    EXPECT_THAT(t.engineLines(), ::testing::IsEmpty());

    PlayedSound wear = AudioController::Play("wear");
    // 0.8 is the length of the plain "wear", so the lookup went on past the damaged voiced file.
    EXPECT_FLOAT_EQ(static_cast<float>(wear), 0.8f);
    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], ::testing::HasSubstr("cannot read the sound file"));
    // The "not found" line belongs to names without a usable clip; here the plain one was found,
    // so only the engine reports.
    EXPECT_THAT(t.gameLines(), ::testing::IsEmpty());
}

TEST_F(AudioControllerTest, MusicStopsBeingReportedWhenItEnds) {
    AudioController::Play("music_A").Group(StreamGroup::MUSIC).Volume(0.5f).DontDestroy().Start();
    t.Step();
    EXPECT_TRUE(AudioController::IsSoundPlaying(StreamGroup::MUSIC));
    EXPECT_FALSE(AudioController::IsSoundPlaying(StreamGroup::FX));
    // Together with the single step above, this goes past the clip's 2.0 seconds.
    t.StepSeconds(2.0f);
    EXPECT_FALSE(AudioController::IsSoundPlaying(StreamGroup::MUSIC));
}

TEST_F(AudioControllerTest, OnlyKeptSoundsLiveOnAfterASceneChange) {
    AudioController::Play("music_A").Group(StreamGroup::MUSIC).DontDestroy().Start();
    AudioController::Play("wear").Group(StreamGroup::FX).Start();
    t->ReplaceActiveScene(t->NewScene("Next"));
    t.Step();
    EXPECT_TRUE(AudioController::IsSoundPlaying(StreamGroup::MUSIC));
    EXPECT_FALSE(AudioController::IsSoundPlaying("wear"));
    // Zero shows that the service no longer counts the dropped sound, not merely that it fell
    // silent.
    EXPECT_EQ(AudioController::StopSound("wear"), 0);
    EXPECT_TRUE(AudioController::instance.IsValid());  // the service object came along too
}

}  // namespace
}  // namespace game
