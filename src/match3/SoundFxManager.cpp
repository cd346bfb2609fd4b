#include "match3/SoundFxManager.h"

#include <algorithm>

#include "audio_text/AudioController.h"
#include "platform/core/World.h"

namespace game {

void SoundFxManager::OnStart() {
    InvokeRepeating(&SoundFxManager::PlayFallingTick, kFallingSoundStart, kFallingSoundPeriod);
}

void SoundFxManager::PlayFallingTick() {
    if (!playFallingSound) return;
    const int count = std::min(static_cast<int>(objectFall.size()), 3);
    if (count == 0) return;
    if (platform::AudioSource* s =
            objectFall[static_cast<std::size_t>(world().random().Range(0, count))].Get())
        PlayAtSoundVolume(*s);
}

void SoundFxManager::PlayAtSoundVolume(platform::AudioSource& source) {
    auto known = std::find_if(_sceneVolumes.begin(), _sceneVolumes.end(),
                              [&](const auto& entry) { return entry.first.Get() == &source; });
    if (known == _sceneVolumes.end()) known = _sceneVolumes.insert(known, {Source(&source), source.volume()});
    source.SetVolume(known->second * AudioController::GroupVolume(StreamGroup::FX));
    source.Play();
}

void SoundFxManager::Play(Source SoundFxManager::*source) {
    SoundFxManager* self = instance.Get();
    if (self == nullptr) return;
    if (platform::AudioSource* s = (self->*source).Get()) self->PlayAtSoundVolume(*s);
}

bool SoundFxManager::IsPlaying(Source SoundFxManager::*source) {
    SoundFxManager* self = instance.Get();
    const platform::AudioSource* s = self != nullptr ? (self->*source).Get() : nullptr;
    return s != nullptr && s->isPlaying();
}

}  // namespace game
