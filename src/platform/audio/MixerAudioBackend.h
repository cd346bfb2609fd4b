#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform {

class Log;

// Sound through SDL2_mixer. Short clips are decoded once, when first played, and mixed on one of
// many channels, so that many sounds overlap. Long clips (music) stream through SDL_mixer's one
// music stream while it is free, so that a track is neither decoded whole into memory nor a
// hitch to start; a second long clip at the same time falls back to a channel. SDL_mixer is one
// per program, so only one backend can be open at a time.
class MixerAudioBackend final : public AudioBackend {
  public:
    struct Settings {
        int frequency = 44100;
        int mixingChannels = 64;  // sounds that can play at once; the oldest gives way when all are busy
        int bufferSamples = 1024;
        float streamFromSeconds = 20.0f;  // clips at least this long stream

        static Settings Default() { return {}; }
    };

    // Why the sound device did not open.
    struct Unavailable {
        std::string why;
        bool noSoundCard = false;  // the machine has no sound output at all, a normal case
    };

    // Opens the default sound device; none, saying why in `unavailable`, when it cannot.
    static std::unique_ptr<MixerAudioBackend> Open(Log& log, const Settings& settings,
                                                   Unavailable& unavailable);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view name() const override { return "SDL2_mixer"; }
    void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // Whether SDL_mixer is mixing the voice now, and whether it does so on the music stream.
    bool IsSounding(VoiceId voice) const;
    bool IsStreamed(VoiceId voice) const;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    using ClipKey = std::weak_ptr<const AudioClip>;
    static constexpr int kMusicStream = -1;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        int channel = kMusicStream;
    };

    MixerAudioBackend(Log& log, const Settings& settings);
    bool StartStreamed(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, int volume, bool loop);
    bool StartOnChannel(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, int volume, bool loop);
    Mix_Chunk* DecodedChunk(const std::shared_ptr<const AudioClip>& clip);
    bool MusicStreamFree();
    int FreeChannel() const;

    Log& log_;
    Settings settings_;
    std::map<ClipKey, std::unique_ptr<Mix_Chunk, ChunkFree>, std::owner_less<>> chunks_;
    std::set<ClipKey, std::owner_less<>> undecodable_;  // reported once, then silent
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwners_;  // which voice last started on each channel
    std::unique_ptr<_Mix_Music, MusicFree> music_;
    VoiceId musicOwner_ = 0;
};

}  // namespace platform
