#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace platform {

class AudioClip;

// Where the sound of the audio service goes: a sound card through SDL2_mixer, or nowhere. A backend
// only makes sound; whether a voice is playing is decided by the service in game time, so that a
// world behaves the same with and without a sound card.
class AudioBackend {
  public:
    using VoiceId = std::uint64_t;

    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;
    // Starts a voice from the beginning of the clip; the clip stays alive until the voice is stopped.
    // Volume runs from 0 to 1 and already includes the master volume.
    virtual void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    // Stops a voice, if it still sounds; unknown voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace platform
