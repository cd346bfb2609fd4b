#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio_text/AudioHandler.h"
#include "audio_text/PlayedSound.h"
#include "audio_text/StreamGroup.h"
#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
}

namespace game {

// The sound service: plays short sounds by clip name, each on a scene object of its own, and
// keeps the live ones so that they can be asked about and stopped by name or group. Its state is
// class-wide; one component, on "__AUDIO__", receives the completions.
class AudioController : public platform::ComponentClass<AudioController, platform::Behaviour> {
  public:
    static inline platform::Ref<AudioController> instance;
    // The paths of the clips in the resource folder; a clip is read on its first play.
    static inline std::vector<std::string> list_srcClips;
    static inline std::vector<platform::Ref<AudioHandler>> list_CurClips;

    static constexpr const char* kServiceObjectName = "__AUDIO__";
    static constexpr const char* kVoicedFolder = "Sounds/Multilanguage/Russian";
    static constexpr const char* kSoundFolder = "Sounds/NonLanguage";

    // Start-up, once the first scene has loaded: lists every clip (voiced ones first, so that they
    // win over a clip of the same name) and makes the service object.
    static void Preload();

    // A stopped sound of the first clip with this name, registered as live; none (and the line
    // "ЗВУК НЕ НАЙДЕН " + name) when no clip has it.
    static PlayedSound Play(const std::string& _name);
    static int StopSound(const std::string& snd_name);
    static void Release(StreamGroup group);
    static void Release(bool leave_music);
    static bool IsSoundPlaying(const std::string& _clipName);
    static bool IsSoundPlaying(StreamGroup group);

    // The volume of a group, from 0 to 1, that scales every sound of it: "musicVolume" for
    // MUSIC and "soundVolume" for the rest, kept in the preference store; full when not set.
    static float GroupVolume(StreamGroup group);
    // Stores a group's volume (clamped to 0..1) and applies it to the group's live sounds at once.
    static void SetGroupVolume(StreamGroup group, float volume);
    static constexpr const char* kSoundVolumeKey = "soundVolume";
    static constexpr const char* kMusicVolumeKey = "musicVolume";

    void Awake() override { instance = this; }
    void StartWaitRemove(AudioHandler& auh);

  private:
    static std::shared_ptr<const platform::AudioClip> ClipNamed(const std::string& _name);
    void Auh_OnSoundCompleted(AudioHandler& _auh);
    template <class Match>
    static int StopWhere(Match matches);
    template <class Match>
    static bool PlayingWhere(Match matches);
};

}  // namespace game
