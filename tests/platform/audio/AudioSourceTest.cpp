/*
 * Checks that sounds start and stop by game time, on the steps of a simulated world. AudioSource
 * is tested on its own and against components that wait for it or restart it; the Audio service is
 * tested through its voice handles and through a backend that writes down the calls it gets. The
 * clips are silent files made on the spot, so just their length and name count. The last test
 * swaps an environment variable for its duration to make the sound device fail.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// At 8000 samples a second, 0.3 s becomes 2400 sample frames. The clip takes its name from the
// file, as the recorded backend calls further down show.
std::shared_ptr<const AudioClip> SilentClip(TestWorld& t, const std::string& name, float seconds) {
    const int rate = 8000;
    const auto file = WriteSilentWav(t.dataDir() / (name + ".wav"), rate, static_cast<int>(seconds * rate));
    return AudioClip::Load(file, t->log());
}

// Waits for a clip's length the way the game's sound service removes a finished sound, and notes
// the frame it resumes in next to the last frame the source reported playing.
class LengthWatcher : public ComponentClass<LengthWatcher, Behaviour> {
  public:
    AudioSource* source = nullptr;
    std::int64_t lastPlayingFrame = -1;
    std::int64_t resumedFrame = -1;

    // source and its clip must be set before this runs, as the wait reads the clip's length.
    Routine WaitClipLength() {
        co_await WaitForSeconds(source->clip()->length());
        resumedFrame = world().time().frameCount();
    }
    // Overwritten in each frame that still has sound, so the last such frame remains.
    void LateUpdate() override {
        if (source->isPlaying()) lastPlayingFrame = world().time().frameCount();
    }
};

struct TimingCase {
    float frameSeconds;
    float clipSeconds;
};

class SilentTimingTest : public ::testing::TestWithParam<TimingCase> {};

TEST_P(SilentTimingTest, SoundPlaysUntilTheFrameInWhichItsLengthOfGameTimeHasPassed) {
    const TimingCase c = GetParam();
    TestWorld t(c.frameSeconds);
    auto& source = t.Make<AudioSource>("__SOUND[wear]");
    auto& watcher = source.sceneObject().AddComponent<LengthWatcher>();
    watcher.source = &source;
    source.SetClip(SilentClip(t, "wear", c.clipSeconds));
    t.Step();

    source.Play();
    watcher.StartCoroutine(watcher.WaitClipLength());
    const std::int64_t startFrame = t->time().frameCount();
    t.StepSeconds(c.clipSeconds + 2 * c.frameSeconds);

    EXPECT_FALSE(source.isPlaying());
    // The same as at least startFrame: it fails if the source was never seen playing and the field
    // kept its -1.
    EXPECT_GT(watcher.lastPlayingFrame, startFrame - 1);
    EXPECT_EQ(watcher.resumedFrame, watcher.lastPlayingFrame + 1)
        << "the source stops in the very frame a wait of its length ends";
}

// Two lengths fill whole frames, 8 and 30. The other two end inside a frame: 0.8 s is 5.33 frames
// of 0.15 s, so six have to pass, and 0.3 s needs two of 0.25 s.
INSTANTIATE_TEST_SUITE_P(FramesAndLengths, SilentTimingTest,
                         ::testing::Values(TimingCase{0.1f, 0.8f}, TimingCase{0.15f, 0.8f},
                                           TimingCase{1.0f / 60.0f, 0.5f}, TimingCase{0.25f, 0.3f}),
                         [](const auto& p) {
                             return CaseName(p.index, fmt::format("frames of {:g}s, a clip of {:g}s",
                                                                  p.param.frameSeconds, p.param.clipSeconds));
                         });

// Plays one track after another, as background music does, noting the frames tracks start in.
class Jukebox : public ComponentClass<Jukebox, Behaviour> {
  public:
    std::vector<std::int64_t> starts;
    int silentFrames = 0;

    // Relies on the source having been ended by game time before this runs; then the next track
    // starts in the very frame the last one ends.
    void Update() override {
        auto* source = GetComponent<AudioSource>();
        if (source->isPlaying()) return;
        source->Play();
        starts.push_back(world().time().frameCount());
    }
    void LateUpdate() override {
        if (!GetComponent<AudioSource>()->isPlaying()) ++silentFrames;
    }
};

TEST(AudioSourceTest, TracksFollowEachOtherWithoutASilentFrame) {
    TestWorld t(0.1f);
    auto& source = t.Make<AudioSource>("__MusicController__");
    source.SetClip(SilentClip(t, "music_Rainbow_Forest", 0.5f));
    auto& box = source.sceneObject().AddComponent<Jukebox>();
    t.Step(16);
    // 0.5 s is five frames of 0.1 s, so the starts lie five apart. One frame lost at each restart
    // would give 1, 7, 13 and a silent count above zero.
    EXPECT_THAT(box.starts, ElementsAre(1, 6, 11, 16));
    EXPECT_EQ(box.silentFrames, 0);
}

TEST(AudioSourceTest, LoopingSoundPlaysUntilStoppedAndPlayRestartsFromTheBeginning) {
    TestWorld t(0.1f);
    auto& source = t.Make<AudioSource>("Loop");
    source.SetClip(SilentClip(t, "loop", 0.3f));
    source.SetLoop(true);
    source.Play();
    t.StepSeconds(2.0f);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(false);
    source.Play();
    t.StepSeconds(0.2f);
    source.Play();  // from the start again: another 0.3 s
    t.StepSeconds(0.2f);
    // 0.4 s after the first Play a 0.3 s clip would be over, so it still sounds only because the
    // second Play restarted it; 0.1 s later its own 0.3 s are up.
    EXPECT_TRUE(source.isPlaying());
    t.StepSeconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSourceTest, DeactivatingOrDisablingStopsTheSound) {
    TestWorld t;
    auto& a = t.Make<AudioSource>("A");
    auto& b = t.Make<AudioSource>("B");
    const auto clip = SilentClip(t, "long", 5.0f);
    for (AudioSource* s : {&a, &b}) {
        s->SetClip(clip);
        s->Play();
    }
    a.sceneObject().SetActive(false);
    b.SetEnabled(false);
    t.Step();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(t->GetService<Audio>().playingCount(), 0);

    a.Play();  // an inactive source refuses, and says why
    EXPECT_FALSE(a.isPlaying());
    // One line in all: stopping the two sounds above logged nothing, the refused Play did.
    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_NE(t.engineLines()[0].find("A"), std::string::npos);
}

TEST(AudioSourceTest, HandleOfAStoppedSoundStaysDeadWhenItsSlotIsReused) {
    TestWorld t;
    auto& audio = t->GetService<Audio>();
    const auto clip = SilentClip(t, "btn_1", 1.0f);
    const AudioVoice first = audio.Play(clip, 1.0f, false);
    audio.Stop(first);
    const AudioVoice second = audio.Play(clip, 1.0f, false);
    // If the slot were not used again, the checks below would prove nothing about an old handle
    // meeting a new sound.
    EXPECT_EQ(second.index, first.index);
    EXPECT_FALSE(audio.IsPlaying(first));
    audio.Stop(first);  // must not stop the sound now in the slot
    EXPECT_TRUE(audio.IsPlaying(second));
    EXPECT_FALSE(audio.Play(nullptr, 1.0f, false));
}

// Records what the service asks of its backend.
class RecordingBackend final : public AudioBackend {
  public:
    std::vector<std::string> calls;
    std::string_view name() const override { return "recording"; }
    void Start(VoiceId v, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        calls.push_back(fmt("start", v) + " " + clip->name() + " " + Num(volume) + (loop ? " loop" : ""));
    }
    void Stop(VoiceId v) override { calls.push_back(fmt("stop", v)); }
    void SetVolume(VoiceId v, float volume) override {
        calls.push_back(fmt("volume", v) + " " + Num(volume));
    }

  private:
    static std::string fmt(const char* what, VoiceId v) {
        return std::string(what) + " " + std::to_string(v);
    }
    // Adding 0.5 rounds to the nearest percent; the cast alone would turn 39.99 into 39.
    static std::string Num(float f) { return std::to_string(static_cast<int>(f * 100.0f + 0.5f)) + "%"; }
};

TEST(AudioServiceTest, BackendIsStoppedWhenGameTimeEndsASoundAndHearsTheMasterVolume) {
    TestWorld t(0.1f);
    auto recording = std::make_unique<RecordingBackend>();
    // Taken before the move: the service owns the backend afterwards, and the reference holds as
    // long as audio keeps it.
    RecordingBackend& backend = *recording;
    Audio audio(t.world(), std::move(recording));
    audio.SetMasterVolume(0.5f);
    const AudioVoice music = audio.Play(SilentClip(t, "music_Fantasyland", 0.2f), 0.8f, false);
    const AudioVoice loop = audio.Play(SilentClip(t, "purr", 0.1f), 1.0f, true);
    audio.SetMasterVolume(1.0f);
    t.Step(3);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.IsPlaying(loop));
    // The service multiplies the two volumes: 0.8 x 0.5 is 40%, and raising the master to 1
    // resends both as 80% and 100%. The 0.2 s sound is over within three frames of 0.1 s and is
    // stopped; the loop gets no stop.
    EXPECT_THAT(backend.calls, ElementsAre("start 1 music_Fantasyland 40%", "start 2 purr 50% loop",
                                           "volume 1 80%", "volume 2 100%", "stop 1"));
}

TEST(AudioInstallTest, WindowedWorldFallsBackToSilenceWithOneErrorLineWhenTheDeviceCannotOpen) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_sound_driver", 1);
    {
        World world;
        auto log = std::make_shared<CaptureLogSink>();
        world.log().AddSink(log);
        Audio& audio = Audio::Install(world, false);
        EXPECT_EQ(audio.backendName(), "silent");
        const auto lines = log->Texts(LogSource::Engine);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("without sound"), std::string::npos) << lines[0];
    }
    // An unset variable and an empty one are different, so the pointer decides here, not the saved
    // text.
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

}  // namespace
}  // namespace platform::testing
