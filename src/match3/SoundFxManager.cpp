/*
 * Plays the board's sounds on request through member pointers, and stays silent when the manager
 * or the source is absent. The falling sound's timer runs from the start; playFallingSound only
 * decides whether a tick is heard.
 */
#include "match3/SoundFxManager.h"

#include <algorithm>

#include "platform/core/World.h"

namespace game {

void SoundFxManager::OnStart() {
    InvokeRepeating(&SoundFxManager::PlayFallingTick, kFallingSoundStart, kFallingSoundPeriod);
}

void SoundFxManager::PlayFallingTick() {
    if (!playFallingSound) return;
    // Only the first three sources take part; an empty list returns before the draw.
    const int count = std::min(static_cast<int>(objectFall.size()), 3);
    if (count == 0) return;
    if (platform::AudioSource* s =
            objectFall[static_cast<std::size_t>(world().random().Range(0, count))].Get())
        s->Play();
}

void SoundFxManager::Play(Source SoundFxManager::*source) {
    SoundFxManager* self = instance.Get();
    if (self == nullptr) return;
    if (platform::AudioSource* s = (self->*source).Get()) s->Play();
}

bool SoundFxManager::IsPlaying(Source SoundFxManager::*source) {
    SoundFxManager* self = instance.Get();
    const platform::AudioSource* s = self != nullptr ? (self->*source).Get() : nullptr;
    return s != nullptr && s->isPlaying();
}

}  // namespace game
