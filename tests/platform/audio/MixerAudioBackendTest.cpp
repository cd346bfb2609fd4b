/*
 * Opens the mixer backend and checks which voices it plays on channels and which as a stream, and
 * that stopping some voices leaves another sounding.
 */
#include <gtest/gtest.h>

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
    // At 8000 samples a second the short clip lasts 0.5 s and the long one 2 s, on either side of
    // this limit.
    settings.streamFromSeconds = 1.0f;
    std::string whyNot;
    auto mixer = MixerAudioBackend::Open(t->log(), settings, whyNot);
    // GTEST_SKIP returns from the test, so mixer is not null below.
    if (!mixer) GTEST_SKIP() << "no sound driver: " << whyNot;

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
    EXPECT_TRUE(mixer->IsSounding(2));
    // Falling back to a channel is no error, so nothing may be logged.
    EXPECT_TRUE(t.engineLines().empty());
}

}  // namespace
}  // namespace platform::testing
