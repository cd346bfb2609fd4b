#pragma once

#include <string>
#include <vector>

#include "audio_text/PlayedSound.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Random.h"

namespace game {

// Background music for the whole run: one track after another, picked at random, never the same
// one twice in a row. Tracks play through the sound service on the MUSIC group and are kept
// across scene changes, so a new scene neither stops nor restarts them.
//
// The track now playing is held by its handle: the next one starts once that track has stopped or
// its length has passed, whichever comes first, and a leftover of it is stopped first, so tracks
// never pile up while a sound reports late; another sound of the music group holds it back.
//
// The tracks are picked with a generator of the music's own, seeded from the world's seed: a run
// with a fixed seed picks the same tracks, and the game's shared sequence (boards, hints, chances)
// is the same with or without music.
class MusicController : public platform::ComponentClass<MusicController, platform::Behaviour> {
  public:
    static inline platform::Ref<MusicController> instance;

    static constexpr const char* kObjectName = "__MusicController__";
    static constexpr float kVolume = 0.5f;

    std::vector<std::string> list_Music = {"music_Fantasyland", "music_Rainbow_Forest",
                                           "music_Summer_Shower"};
    std::string last;

    // Start-up, once the first scene has loaded: makes the kept "__MusicController__" object.
    static void Preload();

    void Awake() override;
    void OnStart() override;
    void Update() override;

    // The music's loudness as a share of its full volume (kVolume): 0 is silent, 1 full. Clamped
    // to that range; it applies at once to the track now playing and to every later track.
    void SetLevel(float level);
    float level() const { return _level; }

    // The track now playing (or last started), none before the first one starts.
    const PlayedSound& current() const { return _current; }

  private:
    bool CurrentTrackOver() const;
    void PlayNext(const std::vector<std::string>& candidates);
    void StopCurrent();

    platform::Random _random;
    float _level = 1.0f;
    PlayedSound _current;
    double _currentEndsAt = 0.0;
    // Tracks whose clip the sound service does not have; the clip list is fixed for the run, so
    // they are not asked for again.
    std::vector<std::string> _missing;
};

}  // namespace game
