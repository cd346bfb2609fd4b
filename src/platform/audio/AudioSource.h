#pragma once

#include <memory>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace platform {

class AudioClip;

// A sound player on a scene object: a clip, a volume and a loop flag. Play starts the clip from
// its beginning (again, if it was playing); a sound that does not loop plays for the clip's length
// of game time. Disabling the source, or its object, stops it.
class AudioSource final : public ComponentClass<AudioSource, Behaviour> {
  public:
    static void DeclareFields(Fields<AudioSource>& f) {
        f.Add("clip", &AudioSource::clip_);
        f.Add("volume", &AudioSource::volume_);
        f.Add("loop", &AudioSource::loop_);
        f.Add("playOnAwake", &AudioSource::playOnAwake_);
    }

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the sound of the old one.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // From 0 to 1; a playing sound follows at once.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Read when the sound starts: a change applies from the next Play.
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    // Plays the clip whenever the source is enabled.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop();
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Audio* audio() const { return world().TryGetService<Audio>(); }

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    AudioVoice voice_;
};

}  // namespace platform
