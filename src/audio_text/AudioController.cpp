/*
 * Turns a clip name into a live sound and keeps track of it until it ends or is stopped. Preload
 * gathers clip paths; Play looks one up, builds an object with a source and a handler, and lists
 * the handler. The service component hears the handler's completion and removes both entry and
 * object, while the stop and query methods walk the same list. Entries are weak references that
 * may have become empty, so each walk tests them first.
 */
#include "audio_text/AudioController.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"

namespace game {

using platform::World;

void AudioController::Preload() {
    World& world = *World::Current();
    list_srcClips.clear();  // a new application start (tests make many in one process)
    list_CurClips.clear();
    auto& resources = world.GetService<platform::Resources>();
    for (const char* folder : {kVoicedFolder, kSoundFolder}) {
        for (std::string& path : resources.PathsOf<platform::AudioClip>(folder))
            list_srcClips.push_back(std::move(path));
    }
    platform::SceneObject& service = world.CreateObject(kServiceObjectName);
    service.AddComponent<AudioController>();
    service.SetSurvivesSceneChanges(true);
}

// The sound is listed before it is started; the caller sets it up and starts it through the
// returned PlayedSound.
PlayedSound AudioController::Play(const std::string& _name) {
    World& world = *World::Current();
    std::shared_ptr<const platform::AudioClip> clip = ClipNamed(_name);
    if (!clip) {
        world.log().Error("ЗВУК НЕ НАЙДЕН " + _name);
        return {};
    }
    platform::SceneObject& sound = world.CreateObject("__SOUND[" + _name + "]");
    sound.AddComponent<platform::AudioSource>().SetClip(std::move(clip));
    AudioHandler& handler = sound.AddComponent<AudioHandler>();
    list_CurClips.emplace_back(handler);
    // Without a live service nobody listens for the end, and the sound is not removed on
    // completion.
    if (AudioController* service = instance.Get()) service->StartWaitRemove(handler);
    return PlayedSound(&handler);
}

// The first listed clip of the name that can be read, read on its first play and kept by the
// resource folder from then on.
std::shared_ptr<const platform::AudioClip> AudioController::ClipNamed(const std::string& _name) {
    auto& resources = World::Current()->GetService<platform::Resources>();
    for (const std::string& path : list_srcClips) {
        if (platform::Resources::NameOf(path) != _name) continue;
        if (auto clip = resources.Load<platform::AudioClip>(path)) return clip;
    }
    return nullptr;
}

void AudioController::StartWaitRemove(AudioHandler& auh) {
    SubscribeForLife(auh.OnSoundCompleted, this, &AudioController::Auh_OnSoundCompleted);
}

// Looping sounds announce no end, so they stay until stopped or released.
void AudioController::Auh_OnSoundCompleted(AudioHandler& _auh) {
    // Matched by address and not by name, so another live sound of the same clip keeps its entry.
    std::erase_if(list_CurClips, [&](const auto& h) { return h.Get() == &_auh; });
    world().Destroy(_auh.sceneObject());
}

// Stops and removes the live sounds that match, in two passes so that the list is not changed
// while it is walked. Entries whose object went with an old scene are skipped.
template <class Match>
int AudioController::StopWhere(Match matches) {
    // With live sounds "a", "b" and "a", StopSound("a") collects two handlers and returns 2.
    std::vector<AudioHandler*> stopped;
    for (const auto& ref : list_CurClips) {
        AudioHandler* h = ref.Get();
        if (h == nullptr || !matches(*h)) continue;
        if (h->aus) h->aus->Stop();
        stopped.push_back(h);
        h->world().Destroy(h->sceneObject());
    }
    std::erase_if(list_CurClips, [&](const auto& ref) {
        return std::find(stopped.begin(), stopped.end(), ref.Get()) != stopped.end();
    });
    return static_cast<int>(stopped.size());
}

int AudioController::StopSound(const std::string& snd_name) {
    return StopWhere([&](const AudioHandler& h) { return h.clipName() == snd_name; });
}

// A handler starts in group FX, so releasing FX also stops sounds that were never given a group.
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
    list_CurClips.clear();
}

// Being listed is not enough: a sound that was made but not yet started does not count as playing.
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

namespace {

const char* VolumeKey(StreamGroup group) {
    return group == StreamGroup::MUSIC ? AudioController::kMusicVolumeKey : AudioController::kSoundVolumeKey;
}

}  // namespace

// Falls back to full volume when there is no world or no store. A stored 1.4 is read as 1.0, a
// stored -0.2 as 0.
float AudioController::GroupVolume(StreamGroup group) {
    const World* world = World::Current();
    const auto* prefs = world != nullptr ? world->TryGetService<platform::PreferenceStore>() : nullptr;
    if (prefs == nullptr) return 1.0f;
    return std::clamp(prefs->GetFloat(VolumeKey(group), 1.0f), 0.0f, 1.0f);
}

void AudioController::SetGroupVolume(StreamGroup group, float volume) {
    // Stored before the loop, because ApplyVolume scales by the group's stored setting.
    World::Current()->GetService<platform::PreferenceStore>().SetFloat(VolumeKey(group),
                                                                       std::clamp(volume, 0.0f, 1.0f));
    for (const auto& ref : list_CurClips) {
        // Compares keys, not groups: every group except MUSIC shares one key, so setting FX also
        // updates the others. Comparing pointers is enough, as VolumeKey returns one of two
        // constants.
        if (AudioHandler* h = ref.Get(); h != nullptr && VolumeKey(h->curStreamGroup) == VolumeKey(group))
            h->ApplyVolume();
    }
}

}  // namespace game
