/*
 * Configures and starts one sound through its AudioSource, then reports its end so that
 * AudioController can remove it. Group and Volume may come in either order, but Loop must precede
 * Start, which reads it once.
 */
#include "audio_text/AudioHandler.h"

#include "audio_text/AudioController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/SceneObject.h"

namespace game {

void AudioHandler::Awake() {
    aus = GetComponent<platform::AudioSource>();
    ApplyVolume();
}

AudioHandler& AudioHandler::Group(StreamGroup group) {
    curStreamGroup = group;
    ApplyVolume();
    return *this;
}

AudioHandler& AudioHandler::Volume(float volume) {
    _requestedVolume = volume;
    ApplyVolume();
    return *this;
}

// With a requested volume of 0.5 and a group volume of 0.4 the source gets 0.2.
void AudioHandler::ApplyVolume() {
    if (aus) aus->SetVolume(_requestedVolume * AudioController::GroupVolume(curStreamGroup));
}

AudioHandler& AudioHandler::Loop(bool loop) {
    if (aus) aus->SetLoop(loop);
    return *this;
}

AudioHandler& AudioHandler::DontDestroy() {
    sceneObject().SetSurvivesSceneChanges(true);
    return *this;
}

AudioHandler& AudioHandler::Start() {
    if (!aus || !aus->clip()) return *this;
    aus->Play();
    // A looping sound has no end to wait for, so it lasts until something stops it.
    if (!aus->loop()) StartCoroutine(IeWaitRemove(aus->clip()->length()));
    return *this;
}

platform::Routine AudioHandler::IeWaitRemove(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    // Raised as the last step, because the service answers by destroying this handler's object.
    OnSoundCompleted.Raise(*this);
}

AudioHandler::operator float() const {
    return aus && aus->clip() ? aus->clip()->length() : 0.0f;
}

const std::string& AudioHandler::clipName() const {
    static const std::string none;
    return aus && aus->clip() ? aus->clip()->name() : none;
}

}  // namespace game
