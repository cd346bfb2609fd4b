#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/World.h"

namespace platform {

class AudioClip;

// The sound module of a world. It keeps the clock of every sound in game time: a sound that does
// not loop plays from the frame it starts until its clip's length of game time has passed (it
// stops sounding at the start of that frame); a looping one plays until stopped. The backend
// only makes the sound, so whether something is playing is the same with and without a sound card.
class Audio final : public WorldService {
  public:
    Audio(World& world, std::unique_ptr<AudioBackend> backend);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Installs sound into a world: the AudioSource component, the loader of .wav and .ogg clips,
    // and the service. Headless worlds are silent; others open the sound card through SDL2_mixer
    // and fall back to silence, with one error line, when it cannot be opened.
    static Audio& Install(World& world, bool headless);

    std::string_view backendName() const { return backend_->name(); }
    AudioBackend& backend() { return *backend_; }

    // Starts a clip from its beginning; none without a clip. Volume runs from 0 to 1.
    AudioVoice Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(AudioVoice voice);
    bool IsPlaying(AudioVoice voice) const;
    void SetVolume(AudioVoice voice, float volume);
    int playingCount() const;

    // Scales every sound, like a listener's volume; from 0 to 1.
    float masterVolume() const { return master_; }
    void SetMasterVolume(float volume);

  private:
    struct Slot {
        std::uint32_t generation = 1;
        bool used = false;
        std::shared_ptr<const AudioClip> clip;
        double endTime = 0.0;
        bool loop = false;
        float volume = 1.0f;
        AudioBackend::VoiceId backendVoice = 0;
    };

    const Slot* Find(AudioVoice voice) const;
    bool Sounds(const Slot& slot) const;
    void Free(std::uint32_t index);
    void RetireFinished();

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    AudioBackend::VoiceId nextBackendVoice_ = 1;
    float master_ = 1.0f;
    HookBinding step_;
};

}  // namespace platform
