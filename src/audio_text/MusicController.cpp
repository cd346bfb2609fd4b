#include "audio_text/MusicController.h"

#include <algorithm>

#include "audio_text/AudioController.h"
#include "platform/core/World.h"
#include "util/Extensions.h"

namespace game {

void MusicController::Preload() {
    platform::SceneObject& service = platform::World::Current()->CreateObject(kObjectName);
    service.AddComponent<MusicController>();
    service.SetSurvivesSceneChanges(true);
}

void MusicController::Awake() {
    instance = this;
    _random.Seed(world().random().seed());
}

void MusicController::SetLevel(float level) {
    _level = std::clamp(level, 0.0f, 1.0f);
    _current.Volume(kVolume * _level);
}

void MusicController::OnStart() {
    PlayNext(list_Music);
}

void MusicController::Update() {
    if (!CurrentTrackOver()) return;
    StopCurrent();
    // Another sound of the music group holds the next track back until it ends.
    if (AudioController::IsSoundPlaying(StreamGroup::MUSIC)) return;
    PlayNext(Extensions::Except(list_Music, std::vector<std::string>{last}));
}

// Over when it has stopped or its length has passed, whichever comes first: a track stopped early
// is followed at once, and one that still reports playing after its length holds nothing back.
bool MusicController::CurrentTrackOver() const {
    constexpr double kTimeSlack = 1e-6;  // as the engine's own waits allow
    const AudioHandler* track = _current.handler();
    if (track == nullptr || !track->aus || !track->aus->isPlaying()) return true;
    return world().time().time() + kTimeSlack >= _currentEndsAt;
}

// Picks among the candidates; a track without a clip is put aside and another picked at once, so
// a missing clip neither leaves a silent frame nor an error line in every frame.
void MusicController::PlayNext(const std::vector<std::string>& candidates) {
    for (;;) {
        const std::string track = Extensions::RandomOne(Extensions::Except(candidates, _missing), _random);
        if (track.empty()) return;
        StopCurrent();
        PlayedSound played = AudioController::Play(track);
        if (!played) {
            _missing.push_back(track);
            continue;
        }
        _current = played.Group(StreamGroup::MUSIC).Volume(kVolume * _level).DontDestroy().Start();
        _currentEndsAt = world().time().time() + static_cast<float>(_current);
        last = track;
        return;
    }
}

void MusicController::StopCurrent() {
    AudioHandler* previous = _current.handler();
    if (previous == nullptr) return;
    if (previous->aus) previous->aus->Stop();
    world().Destroy(previous->sceneObject());
    _current = {};
}

}  // namespace game
