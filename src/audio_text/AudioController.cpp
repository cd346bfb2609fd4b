/*
 * Turns a clip name into a scene object carrying an AudioSource and an AudioHandler, and removes
 * that object when the sound ends or is stopped. Preload fills the clip list that Play searches,
 * so it must run first. Play enters each new sound in list_CurClips, which the stop and query
 * methods walk. Its Refs do not keep sounds alive, so an entry can become null and is tested
 * before use.
 */
#include "audio_text/AudioController.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/Resources.h"

namespace game {

using platform::World;

void AudioController::Preload() {
    World& world = *World::Current();
    list_srcClips.clear();  // a new application start (tests make many in one process)
    list_CurClips.clear();
    auto& resources = world.GetService<platform::Resources>();
    for (const char* folder : {kVoicedFolder, kSoundFolder}) {
        for (auto& clip : resources.LoadAll<platform::AudioClip>(folder))
            list_srcClips.push_back(std::move(clip));
    }
    platform::SceneObject& service = world.CreateObject(kServiceObjectName);
    service.AddComponent<AudioController>();
    service.SetSurvivesSceneChanges(true);
}

PlayedSound AudioController::Play(const std::string& _name) {
    World& world = *World::Current();
    auto it = std::find_if(list_srcClips.begin(), list_srcClips.end(),
                           [&](const auto& clip) { return clip->name() == _name; });
    if (it == list_srcClips.end()) {
        world.log().Error("ЗВУК НЕ НАЙДЕН " + _name);
        return {};
    }
    platform::SceneObject& sound = world.CreateObject("__SOUND[" + _name + "]");
    // The source gets its clip before the handler is added, because the handler's Awake looks the
    // source up and sets its volume.
    sound.AddComponent<platform::AudioSource>().SetClip(*it);
    AudioHandler& handler = sound.AddComponent<AudioHandler>();
    // The sound is listed before it is started. PlayingWhere also asks isPlaying, so a sound still
    // waiting for Start does not count as playing.
    list_CurClips.emplace_back(handler);
    // Without the service object nothing here listens for the end, and a finished sound stays
    // listed until it is stopped or its scene goes.
    if (AudioController* service = instance.Get()) service->StartWaitRemove(handler);
    return PlayedSound(&handler);
}

void AudioController::StartWaitRemove(AudioHandler& auh) {
    SubscribeForLife(auh.OnSoundCompleted, this, &AudioController::Auh_OnSoundCompleted);
}

void AudioController::Auh_OnSoundCompleted(AudioHandler& _auh) {
    // The entry is matched by the handler's address, so it is removed while the handler still
    // exists.
    std::erase_if(list_CurClips, [&](const auto& h) { return h.Get() == &_auh; });
    world().Destroy(_auh.sceneObject());
}

// Stops and removes the live sounds that match, in two passes so that the list is not changed
// while it is walked. Entries whose object went with an old scene are skipped.
template <class Match>
int AudioController::StopWhere(Match matches) {
    std::vector<AudioHandler*> stopped;
    for (const auto& ref : list_CurClips) {
        AudioHandler* h = ref.Get();
        if (h == nullptr || !matches(*h)) continue;
        if (h->aus) h->aus->Stop();
        stopped.push_back(h);
        h->world().Destroy(h->sceneObject());
    }
    // The collected pointers are only compared here, not followed, since their objects have
    // already been passed to Destroy.
    std::erase_if(list_CurClips, [&](const auto& ref) {
        return std::find(stopped.begin(), stopped.end(), ref.Get()) != stopped.end();
    });
    return static_cast<int>(stopped.size());
}

// Two live sounds of the same clip are both stopped and give 2; a name with no live sound gives 0.
int AudioController::StopSound(const std::string& snd_name) {
    return StopWhere([&](const AudioHandler& h) { return h.clipName() == snd_name; });
}

void AudioController::Release(StreamGroup group) {
    StopWhere([&](const AudioHandler& h) { return h.curStreamGroup == group; });
}

void AudioController::Release(bool /*leave_music*/) {
    // Every live sound stops, music included, whatever the flag says.
    for (const auto& ref : list_CurClips) {
        if (AudioHandler* h = ref.Get()) {
            if (h->aus) h->aus->Stop();
            h->world().Destroy(h->sceneObject());
        }
    }
    // Clearing after the walk also drops entries whose object was already gone.
    list_CurClips.clear();
}

template <class Match>
bool AudioController::PlayingWhere(Match matches) {
    return std::any_of(list_CurClips.begin(), list_CurClips.end(), [&](const auto& ref) {
        const AudioHandler* h = ref.Get();
        return h != nullptr && matches(*h) && h->aus && h->aus->isPlaying();
    });
}

bool AudioController::IsSoundPlaying(const std::string& _clipName) {
    return PlayingWhere([&](const AudioHandler& h) { return h.clipName() == _clipName; });
}

bool AudioController::IsSoundPlaying(StreamGroup group) {
    return PlayingWhere([&](const AudioHandler& h) { return h.curStreamGroup == group; });
}

}  // namespace game
