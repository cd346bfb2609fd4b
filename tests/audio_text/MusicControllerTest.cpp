#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_text/AudioController.h"
#include "audio_text/MusicController.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"

namespace game {
namespace {

using platform::testing::TestWorld;
using ::testing::ElementsAre;

constexpr int kRate = 8000;
const std::vector<std::string> kTracks = {"music_Fantasyland", "music_Rainbow_Forest", "music_Summer_Shower"};

// The three tracks, short: 1, 1.5 and 2 seconds, in the list's order.
void MakeTracks(const std::filesystem::path& assets, const std::vector<std::string>& tracks) {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        platform::testing::WriteSilentWav(assets / "Resources/Sounds/NonLanguage" / (tracks[i] + ".wav"),
                                          kRate,
                                          static_cast<int>((1.0 + 0.5 * static_cast<double>(i)) * kRate));
    }
}

class MusicControllerTest : public ::testing::Test {
  protected:
    void Start(const std::vector<std::string>& tracks = kTracks) {
        MakeTracks(t.assetsDir(), tracks);
        AudioController::Preload();
        MusicController::Preload();
        t.Step();
    }
    MusicController& music() { return *MusicController::instance; }
    int MusicObjects() {
        int n = 0;
        t->activeScene().VisitObjects(true, [&](platform::SceneObject& o) {
            // Counts by the "music_" prefix, so a sound in the music group with another name, such
            // as "jingle", is left out.
            n += o.name().starts_with("__SOUND[music_");
            return true;
        });
        return n;
    }
    // Steps and notes every track as it starts.
    std::vector<std::string> PlayFor(float seconds) {
        std::vector<std::string> started;
        // The track already playing is noted first, so the result holds just those that start
        // later.
        const AudioHandler* playing = music().current().handler();
        for (float elapsed = 0; elapsed < seconds; elapsed += t.frameSeconds()) {
            t.Step();
            // Handlers are compared rather than names, so that a track followed by itself would be
            // recorded too and the caller could see the repeat.
            if (music().current().handler() != playing) {
                playing = music().current().handler();
                started.push_back(music().last);
            }
            EXPECT_LE(MusicObjects(), 1);
            EXPECT_TRUE(AudioController::IsSoundPlaying(StreamGroup::MUSIC))
                << "silent at " << t->time().time();
        }
        return started;
    }

    TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
};

TEST_F(MusicControllerTest, PlaysTrackAfterTrackNeverTheSameTwiceInARow) {
    Start();
    ASSERT_TRUE(music().current());
    EXPECT_THAT(kTracks, ::testing::Contains(music().last));
    AudioHandler& first = *music().current().handler();
    EXPECT_EQ(first.curStreamGroup, StreamGroup::MUSIC);
    EXPECT_FLOAT_EQ(first.aus->volume(), 0.5f);
    EXPECT_TRUE(first.sceneObject().survivesSceneChanges());
    // A looping source would not end by itself, and the player could not move on to another track.
    EXPECT_FALSE(first.aus->loop());

    std::vector<std::string> order = {music().last};
    for (const std::string& track : PlayFor(30.0f))
        order.push_back(track);
    // At the slowest, the 2 s and 1.5 s tracks alternate: two tracks in 3.5 s, or about 17 in 30
    // s. The bound of 15 leaves room for frames lost at the changes.
    ASSERT_GE(order.size(), 15u);
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_NE(order[i], order[i - 1]) << "track " << i;
    EXPECT_TRUE(t.gameLines().empty());
}

TEST_F(MusicControllerTest, ASceneChangeNeitherStopsNorRestartsTheTrack) {
    Start();
    const AudioHandler* playing = music().current().handler();
    const std::string track = music().last;
    t->ReplaceActiveScene(t->NewScene("Next"));
    t.Step();
    // The same handler shows that the sound went on; the name alone would also match a restarted
    // track.
    EXPECT_EQ(music().current().handler(), playing);
    EXPECT_EQ(music().last, track);
    EXPECT_TRUE(MusicController::instance);
    // Longer than the longest track of 2 s, so a new one must begin within it.
    const auto started = PlayFor(4.0f);
    ASSERT_FALSE(started.empty());
    EXPECT_NE(started.front(), track);
}

// The next track starts when the current one has stopped or its length has passed, whichever
// comes first: a track stopped early is followed in the next frame, not after a silence as long as
// the rest of it, and the one that follows plays its whole length.
TEST_F(MusicControllerTest, ATrackThatStopsEarlyIsFollowedAtOnce) {
    Start();
    t.Step(3);
    AudioHandler& playing = *music().current().handler();
    const std::string track = music().last;
    playing.aus->Stop();
    t.Step();
    EXPECT_NE(music().last, track);
    EXPECT_EQ(MusicObjects(), 1);
    EXPECT_TRUE(AudioController::IsSoundPlaying(StreamGroup::MUSIC));
    const std::string next = music().last;
    const float length = static_cast<float>(*music().current().handler());
    t.StepSeconds(length - 2 * t.frameSeconds());
    EXPECT_EQ(music().last, next);
}

// And the other way round: a track that still reports playing after its length (a sound that
// started late) is stopped, and the next one starts.
TEST_F(MusicControllerTest, ATrackStillPlayingAfterItsLengthMakesWayForTheNext) {
    Start();
    AudioHandler& playing = *music().current().handler();
    const std::string track = music().last;
    const float length = static_cast<float>(playing);
    playing.aus->SetLoop(true);
    playing.aus->Play();  // the same track again, now without an end
    t.StepSeconds(length + t.frameSeconds());
    EXPECT_NE(music().last, track);
    EXPECT_EQ(MusicObjects(), 1);
}

TEST_F(MusicControllerTest, AnotherMusicSoundHoldsTheNextTrackBackUntilItEnds) {
    // Written before Start, because Start preloads the audio controller.
    platform::testing::WriteSilentWav(t.assetsDir() / "Resources/Sounds/NonLanguage/jingle.wav", kRate,
                                      5 * kRate);
    Start();
    const std::string track = music().last;
    ASSERT_TRUE(AudioController::Play("jingle").Group(StreamGroup::MUSIC).Start());
    // The track lasts 2 s at most and is long over by now, but the 5 s jingle still occupies the
    // music group. The next 0.2 s carry the time to 5.1 s, past the jingle's end.
    t.StepSeconds(4.9f);
    EXPECT_EQ(music().last, track);
    EXPECT_EQ(MusicObjects(), 0);  // the track is over, the jingle still plays
    t.StepSeconds(0.2f);
    EXPECT_NE(music().last, track);
    EXPECT_EQ(MusicObjects(), 1);
}

TEST_F(MusicControllerTest, AMissingTrackIsReportedOnceAndTheOthersTakeTurns) {
    Start({"music_Fantasyland", "music_Rainbow_Forest"});
    std::vector<std::string> order = {music().last};
    for (const std::string& track : PlayFor(12.0f))
        order.push_back(track);
    // The two tracks last 1 s and 1.5 s, so taking turns gives about nine in 12 s; five is a loose
    // lower bound.
    EXPECT_GE(order.size(), 5u);
    EXPECT_THAT(order, ::testing::Each(::testing::Ne("music_Summer_Shower")));
    // The pick is random, so the missing track may not come up at all and an empty log is
    // accepted. A second line about it is not.
    EXPECT_THAT(t.gameLines(),
                ::testing::AnyOf(::testing::IsEmpty(), ElementsAre("ЗВУК НЕ НАЙДЕН music_Summer_Shower")));
}

TEST_F(MusicControllerTest, TheLevelScalesThePlayingTrackAndTheNextOnesAndStaysInRange) {
    Start();
    music().SetLevel(0.4f);
    // The full volume of 0.5 times the level: 0.5 * 0.4 = 0.2. The track that starts during
    // PlayFor below must get the same value.
    EXPECT_FLOAT_EQ(music().current().handler()->aus->volume(), 0.2f);
    ASSERT_FALSE(PlayFor(2.5f).empty());
    EXPECT_FLOAT_EQ(music().current().handler()->aus->volume(), 0.2f);
    // Clamped to 1, which gives the full 0.5 again; -1 below is clamped to 0.
    music().SetLevel(3.0f);
    EXPECT_FLOAT_EQ(music().level(), 1.0f);
    EXPECT_FLOAT_EQ(music().current().handler()->aus->volume(), 0.5f);
    music().SetLevel(-1.0f);
    EXPECT_FLOAT_EQ(music().current().handler()->aus->volume(), 0.0f);
}

// The tracks come from the music's own generator: the shared sequence that a seeded run's boards
// and hints are drawn from is the same with music as without.
TEST_F(MusicControllerTest, PickingTracksLeavesTheSharedRandomSequenceAlone) {
    Start();
    ASSERT_GE(PlayFor(5.0f).size(), 2u);
    // A new generator with the same seed yields the first number of the sequence. The shared one
    // matches it just when nothing has been drawn from it so far.
    platform::Random untouched(t->random().seed());
    EXPECT_EQ(t->random().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace game
