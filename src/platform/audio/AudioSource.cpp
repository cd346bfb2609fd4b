/*
 * Ties one voice of the audio service to the life of a component. The source holds just a handle:
 * Play replaces the sound it names, and disabling or destroying the source stops it, so a source
 * has at most one sound at a time. The handle may go stale when a sound ends by itself, since the
 * service then reads it as not playing.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace platform {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves its sound running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (Audio* a = audio()) a->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (!isActiveAndEnabled()) {
        world().log().EngineError("cannot play the AudioSource on " + sceneObject().Path() +
                                  ": it is disabled or its object is inactive; enable it before playing");
        return;
    }
    Audio* a = audio();
    if (a == nullptr) {
        world().log().EngineError("cannot play the AudioSource on " + sceneObject().Path() +
                                  ": this world has no sound module; install it with InstallModules");
        return;
    }
    // The old sound must stop first: once voice_ is overwritten, nothing here could stop it, and a
    // looping one would go on.
    a->Stop(voice_);
    voice_ = a->Play(clip_, volume_, loop_);
}

void AudioSource::Stop() {
    if (!voice_) return;
    if (Audio* a = audio()) a->Stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    const Audio* a = audio();
    return a != nullptr && a->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace platform
