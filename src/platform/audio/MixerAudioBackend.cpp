/*
 * Plays voices through SDL_mixer, which mixes decoded sounds on numbered channels and has one
 * music stream. Start picks the stream for long clips and a channel otherwise, and notes the
 * choice in voices_. That entry outlives the sound and stays until Stop, while channelOwners_ and
 * musicOwner_ name the voice that last took each output. Later calls compare the two, so a voice
 * whose output has passed to another cannot disturb it.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef DRESSUP_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Maps 0 to 1 onto SDL_mixer's 0 to 128, rounded to the nearest step: 0.3 gives 38.4, so 38.
// Out-of-range values are clamped first.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Wraps the clip's bytes without copying them, so the clip must outlive whatever reads the result.
// Both callers pass 1 as the loader's last argument, which makes the loader close the wrapper.
SDL_RWops* ReadFrom(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.encoded().data(), static_cast<int>(clip.encoded().size()));
}

#ifdef DRESSUP_HAVE_ALSA
// ALSA writes its own errors straight to the terminal, eight lines of them when there is no sound
// card; a failed open is reported in one line of the engine's own instead.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

void QuietSoundLibraries() {
#ifdef DRESSUP_HAVE_ALSA
    snd_lib_error_set_handler(IgnoreAlsaError);
#endif
}

}  // namespace

void MixerAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void MixerAudioBackend::MusicFree::operator()(_Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(Log& log, const Settings& settings,
                                                           Unavailable& unavailable) {
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        unavailable.why = "the sound device is already open in this program";
        return nullptr;
    }
    QuietSoundLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        unavailable.why = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudioDevice(settings.frequency, MIX_DEFAULT_FORMAT, 2, settings.bufferSamples, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        // The error text and the device count are taken before the shutdown below: later SDL calls
        // may replace the text, and the count needs the audio subsystem running.
        unavailable.why = Mix_GetError();
        // The driver lists no output at all (-1 would be a list it cannot tell).
        unavailable.noSoundCard = SDL_GetNumAudioDevices(0) == 0;
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(log, settings));
}

// A setting of zero or less still gives one channel. The mixer gets as many channels as
// channelOwners_ has entries, so its channel numbers are valid indexes there.
MixerAudioBackend::MixerAudioBackend(Log& log, const Settings& settings)
    : log_(log),
      settings_(settings),
      channelOwners_(static_cast<std::size_t>(std::max(1, settings.mixingChannels))) {
    Mix_AllocateChannels(static_cast<int>(channelOwners_.size()));
}

// Music and chunks are freed by hand because members are destroyed only after this body, when the
// mixer is already closed. The clips held by voices_ go later still, so the stream never outlives
// the bytes it reads.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip || clip->samples() == 0) return;
    const int mixVolume = MixVolume(volume);
    // The length is tested first because MusicStreamFree may release a finished track. With the 20
    // second default, a 20 second clip streams and a 19.9 second one takes a channel, as does a
    // long clip whose stream is busy or fails to start.
    if (clip->length() >= settings_.streamFromSeconds && MusicStreamFree() &&
        StartStreamed(voice, clip, mixVolume, loop)) {
        return;
    }
    StartOnChannel(voice, clip, mixVolume, loop);
}

bool MixerAudioBackend::StartStreamed(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, int volume,
                                      bool loop) {
    // The stream reads the clip's bytes while it plays; the voice keeps the clip alive until then.
    music_.reset(Mix_LoadMUS_RW(ReadFrom(*clip), 1));
    if (!music_) return false;
    Mix_VolumeMusic(volume);
    if (Mix_PlayMusic(music_.get(), loop ? -1 : 0) != 0) {
        music_.reset();
        return false;
    }
    musicOwner_ = voice;
    voices_[voice] = Voice{clip, kMusicStream};
    return true;
}

bool MixerAudioBackend::StartOnChannel(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                                       int volume, bool loop) {
    // Decoding comes first, so a clip that cannot be decoded does not cost another sound its
    // channel.
    Mix_Chunk* chunk = DecodedChunk(clip);
    if (chunk == nullptr) return false;
    int channel = FreeChannel();
    if (channel < 0) {
        // All channels are busy, so the sound playing longest is cut off. Its voice keeps its
        // entry in voices_, but the owner written below no longer matches it.
        channel = Mix_GroupOldest(-1);
        if (channel < 0) return false;
        Mix_HaltChannel(channel);
    }
    // The volume is set before the channel starts, so that no loud first buffer slips out.
    Mix_Volume(channel, volume);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return false;
    channelOwners_[static_cast<std::size_t>(channel)] = voice;
    voices_[voice] = Voice{clip, channel};
    return true;
}

bool MixerAudioBackend::MusicStreamFree() {
    // A stream that ended by itself (its voice may still be playing in game time) gives way.
    if (music_ && Mix_PlayingMusic() == 0) {
        music_.reset();
        musicOwner_ = 0;
    }
    return !music_;
}

int MixerAudioBackend::FreeChannel() const {
    for (int c = 0; c < static_cast<int>(channelOwners_.size()); ++c) {
        if (Mix_Playing(c) == 0) return c;
    }
    return -1;
}

Mix_Chunk* MixerAudioBackend::DecodedChunk(const std::shared_ptr<const AudioClip>& clip) {
    // The key is weak and compared by ownership: the cache does not keep a clip alive, and a new
    // clip at a reused address is not mistaken for an old one.
    const ClipKey key = clip;
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.get();
    if (undecodable_.contains(key)) return nullptr;
    // Clips that are gone cannot be played again; drop their samples.
    std::erase_if(chunks_, [](const auto& entry) { return entry.first.expired(); });
    std::erase_if(undecodable_, [](const ClipKey& k) { return k.expired(); });
    Mix_Chunk* chunk = Mix_LoadWAV_RW(ReadFrom(*clip), 1);
    if (chunk == nullptr) {
        log_.EngineError("cannot decode the sound clip " + clip->name() + " for playing: " + Mix_GetError() +
                         "; it stays silent (save it as a PCM WAV or an Ogg Vorbis file)");
        undecodable_.insert(key);
        return nullptr;
    }
    chunks_.emplace(key, chunk);
    return chunk;
}

void MixerAudioBackend::Stop(VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Say voice 5 ended on channel 2 and voice 9 started there: Stop(5) finds owner 9, leaves the
    // channel alone and only drops its own entry.
    const int channel = it->second.channel;
    if (channel == kMusicStream) {
        if (musicOwner_ == voice) {
            Mix_HaltMusic();
            music_.reset();
            musicOwner_ = 0;
        }
    } else if (channelOwners_[static_cast<std::size_t>(channel)] == voice) {
        // A channel whose sound ended by itself may have been given to another voice since.
        Mix_HaltChannel(channel);
        channelOwners_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(it);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const int channel = it->second.channel;
    if (channel == kMusicStream) {
        if (musicOwner_ == voice) Mix_VolumeMusic(MixVolume(volume));
    } else if (channelOwners_[static_cast<std::size_t>(channel)] == voice) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

// An entry in voices_ shows only that the voice started; the owner must still match and the mixer
// must still be playing there.
bool MixerAudioBackend::IsSounding(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const int channel = it->second.channel;
    if (channel == kMusicStream) return musicOwner_ == voice && Mix_PlayingMusic() != 0;
    return channelOwners_[static_cast<std::size_t>(channel)] == voice && Mix_Playing(channel) != 0;
}

bool MixerAudioBackend::IsStreamed(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.channel == kMusicStream;
}

}  // namespace platform
