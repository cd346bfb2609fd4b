/*
 * Real clips are played through the mixer backend on whatever sound driver SDL offers, and the
 * start of audio is tried on a machine without a sound card. Both tests depend on the machine and
 * skip themselves when it can't provide the setting they need. The second one switches SDL's
 * driver through the environment, which the whole process shares, so the old value is put back
 * when the test ends.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/MixerAudioBackend.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"

namespace platform::testing {
namespace {

// Runs on SDL's dummy sound driver (the test environment sets it), which mixes like a real card.
TEST(MixerAudioBackendTest, ShortClipsMixOnChannelsAndOneLongClipStreams) {
    TestWorld t;
    MixerAudioBackend::Settings settings;
    // The limit lies between the two clips: 4000 frames at 8000 a second last 0.5 s and stay on a
    // channel, while 16000 last 2 s and may stream.
    settings.streamFromSeconds = 1.0f;
    MixerAudioBackend::Unavailable unavailable;
    auto mixer = MixerAudioBackend::Open(t->log(), settings, unavailable);
    if (!mixer) GTEST_SKIP() << "no sound driver: " << unavailable.why;

    auto clip = [&](const std::string& name, int frames) {
        return AudioClip::Load(WriteSilentWav(t.dataDir() / (name + ".wav"), 8000, frames), t->log());
    };
    const auto shortClip = clip("btn_1", 4000);
    const auto longClip = clip("music_Summer_Shower", 16000);

    mixer->Start(1, shortClip, 1.0f, false);
    mixer->Start(2, shortClip, 0.5f, false);
    mixer->Start(3, longClip, 0.5f, false);
    mixer->Start(4, longClip, 0.5f, false);
    for (AudioBackend::VoiceId v : {1, 2, 3, 4})
        EXPECT_TRUE(mixer->IsSounding(v)) << "voice " << v;
    EXPECT_FALSE(mixer->IsStreamed(1));
    EXPECT_TRUE(mixer->IsStreamed(3));
    EXPECT_FALSE(mixer->IsStreamed(4)) << "the stream is busy, so the second long clip takes a channel";

    mixer->Stop(1);
    mixer->Stop(3);
    EXPECT_FALSE(mixer->IsSounding(1));
    EXPECT_FALSE(mixer->IsSounding(3));
    // Voices 1 and 2 share one clip, so stopping the first must not silence the second.
    EXPECT_TRUE(mixer->IsSounding(2));
    EXPECT_TRUE(t.engineLines().empty());
}

// SDL's sound driver chosen by name for the life of the object.
class SoundDriver {
  public:
    explicit SoundDriver(const char* name) {
        // The old value is copied before setenv, which may invalidate the pointer from getenv. An
        // empty was_ means the variable was not set, and the destructor then removes it instead of
        // setting it to nothing.
        if (const char* was = std::getenv(kVariable)) was_ = was;
        setenv(kVariable, name, 1);
    }
    ~SoundDriver() {
        if (was_) {
            setenv(kVariable, was_->c_str(), 1);
        } else {
            unsetenv(kVariable);
        }
    }
    SoundDriver(const SoundDriver&) = delete;
    SoundDriver& operator=(const SoundDriver&) = delete;

  private:
    static constexpr const char* kVariable = "SDL_AUDIODRIVER";
    std::optional<std::string> was_;
};

// Whether SDL's ALSA driver starts and lists no sound output, as on a machine without a sound card.
bool AlsaListsNoSoundCard() {
    if (SDL_AudioInit("alsa") != 0) return false;
    // The 0 asks for outputs, not recording devices. SDL answers -1 when it can't list them, which
    // counts as "not known to be none" and skips the test.
    const bool none = SDL_GetNumAudioDevices(0) == 0;
    // Closed again so that the install under test starts SDL's audio from the beginning.
    SDL_AudioQuit();
    return none;
}

TEST(MixerAudioBackendTest, NoSoundCardIsOneInformationLineNotAnError) {
    const SoundDriver alsa("alsa");
    if (!AlsaListsNoSoundCard()) GTEST_SKIP() << "this machine has a sound card, or no ALSA";
    World world;
    auto log = std::make_shared<CaptureLogSink>();
    world.log().AddSink(log);
    Audio::Install(world, false);

    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].level, LogLevel::Info) << log->lines()[0].text;
    EXPECT_EQ(log->lines()[0].text, "no sound card here; the game plays without sound");
}

}  // namespace
}  // namespace platform::testing
