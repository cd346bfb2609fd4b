#pragma once

#include "platform/audio/AudioBackend.h"

namespace platform {

// No sound at all: headless runs, tests, and machines whose sound card cannot be opened. Voices
// still play for their clip's length in game time, because the service keeps that clock.
class SilentAudioBackend final : public AudioBackend {
  public:
    std::string_view name() const override { return "silent"; }
    void Start(VoiceId, std::shared_ptr<const AudioClip>, float, bool) override {}
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
};

}  // namespace platform
