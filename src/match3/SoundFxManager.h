#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

namespace game {

// The board's sound effects: one audio source per happening, set in the scene, and the falling
// sound that plays every half second while pieces fall.
class SoundFxManager : public platform::ComponentClass<SoundFxManager, platform::Behaviour> {
  public:
    using Source = platform::Ref<platform::AudioSource>;

    static inline platform::Ref<SoundFxManager> instance;

    static constexpr float kFallingSoundStart = 0.1f;
    static constexpr float kFallingSoundPeriod = 0.5f;

    Source objectPickSound;
    Source whopSound;
    Source tickSound;
    Source electricZapSound;
    Source wrongMoveSound;
    std::vector<Source> objectFall;
    bool playFallingSound = false;

    static void DeclareFields(platform::Fields<SoundFxManager>& f) {
        f.Add("objectPickSound", &SoundFxManager::objectPickSound);
        f.Add("whopSound", &SoundFxManager::whopSound);
        f.Add("tickSound", &SoundFxManager::tickSound);
        f.Add("electricZapSound", &SoundFxManager::electricZapSound);
        f.Add("wrongMoveSound", &SoundFxManager::wrongMoveSound);
        f.Add("objectFall", &SoundFxManager::objectFall);
    }

    void Awake() override { instance = this; }
    void OnStart() override;

    void PlayFallingSound() { playFallingSound = true; }
    void StopFallingSound() { playFallingSound = false; }

    // Plays one of the board's sources, when the board has it.
    static void Play(Source SoundFxManager::*source);
    static bool IsPlaying(Source SoundFxManager::*source);

  private:
    void PlayFallingTick();
};

}  // namespace game
