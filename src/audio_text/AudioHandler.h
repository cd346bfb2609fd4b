#pragma once

#include "audio_text/StreamGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace game {

// The handle of one played sound, on the sound's own scene object beside its audio source.
// Configured by chained calls, then started; a sound that does not loop announces its end once
// its clip has played for its length in game time.
class AudioHandler : public platform::ComponentClass<AudioHandler, platform::Behaviour> {
  public:
    platform::Event<AudioHandler&> OnSoundCompleted;
    platform::Ref<platform::AudioSource> aus;
    StreamGroup curStreamGroup = StreamGroup::FX;

    void Awake() override;

    AudioHandler& Group(StreamGroup group);
    AudioHandler& Volume(float volume);
    AudioHandler& Loop(bool loop);
    AudioHandler& DontDestroy();
    AudioHandler& Start();

    // Sets the source's volume: the volume asked for, scaled by the group's volume setting.
    void ApplyVolume();
    float requestedVolume() const { return _requestedVolume; }

    // The length in seconds of the source's clip; 0 without one.
    explicit operator float() const;
    // The name of the source's clip; empty without one.
    const std::string& clipName() const;

  private:
    float _requestedVolume = 1.0f;

    platform::Routine IeWaitRemove(float seconds);
};

}  // namespace game
