/*
 * Keeps a table of the sounds that a backend plays and decides by game time when each is over.
 * Play fills a slot and returns a handle made of its index and generation; Stop, IsPlaying and
 * SetVolume check that handle with Find. Stop, the frame hook and the destructor all end a sound
 * through Free, which silences it and puts its slot up for reuse. The backend is given the product
 * of a sound's own volume and the master volume.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "SilentAudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/storage/Resources.h"

namespace platform {
namespace {

// Game time is a sum of frame lengths; a sound that ends exactly on a frame ends in that frame,
// as a routine waiting for the same seconds resumes in it.
constexpr double kTimeSlack = 1e-6;

float Clamped(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

// A null backend becomes the silent one, so the other methods can use backend_ without a check.
Audio::Audio(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {
    // At the frame boundary, so that sounds whose time ran out stop before anything of the frame runs.
    step_ = world_.frameSteps().retireSounds.Fill([this] { RetireFinished(); });
}

Audio::~Audio() {
    // The members still exist while this body runs, so backend_ can be told to stop each voice.
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].used) Free(i);
    }
}

Audio& Audio::Install(World& world, bool headless) {
    std::unique_ptr<AudioBackend> backend;
    if (!headless) {
        MixerAudioBackend::Unavailable unavailable;
        backend = MixerAudioBackend::Open(world.log(), MixerAudioBackend::Settings::Default(), unavailable);
        if (!backend && unavailable.noSoundCard) {
            world.log().EngineInfo("no sound card here; the game plays without sound");
        } else if (!backend) {
            world.log().EngineError("cannot open the sound device (" + unavailable.why +
                                    "); the game goes on without sound");
        }
    }
    Audio& audio = world.AddService<Audio>(world, std::move(backend));
    world.componentTypes().Register<AudioSource>();
    // Clips get a loader only if the Resources service is already in the world, so that service
    // has to be installed first.
    if (auto* resources = world.TryGetService<Resources>()) {
        resources->RegisterLoader<AudioClip>(
            {".wav", ".ogg"},
            [&log = world.log()](const std::filesystem::path& file, const std::string&) {
                return AudioClip::Load(file, log);
            },
            Resources::LoaderOptions{.reportsOwnErrors = true});
    }
    return audio;
}

AudioVoice Audio::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    if (!clip) return {};
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Taken after emplace_back, which may move the slots and leave an earlier reference dangling.
    Slot& s = slots_[index];
    s.used = true;
    // Has to be read before the clip is moved into the slot below. A clip of 2.5 s started at 10.0
    // ends at 12.5.
    s.endTime = world_.time().time() + clip->length();
    s.loop = loop;
    s.volume = Clamped(volume);
    s.backendVoice = nextBackendVoice_++;
    s.clip = std::move(clip);
    backend_->Start(s.backendVoice, s.clip, s.volume * master_, loop);
    return {index, s.generation};
}

const Audio::Slot* Audio::Find(AudioVoice voice) const {
    if (!voice || voice.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[voice.index];
    // If slot 3 is freed and reused, its generation goes from 1 to 2, and the old handle (3, 1) no
    // longer finds the new sound.
    return s.used && s.generation == voice.generation ? &s : nullptr;
}

bool Audio::Sounds(const Slot& slot) const {
    // With an end time of 12.5, a frame at 12.4999995 already counts as over thanks to the slack.
    // A looping sound ignores its end time.
    return slot.loop || world_.time().time() + kTimeSlack < slot.endTime;
}

void Audio::Stop(AudioVoice voice) {
    if (Find(voice) != nullptr) Free(voice.index);
}

bool Audio::IsPlaying(AudioVoice voice) const {
    const Slot* s = Find(voice);
    return s != nullptr && Sounds(*s);
}

void Audio::SetVolume(AudioVoice voice, float volume) {
    if (Find(voice) == nullptr) return;
    Slot& s = slots_[voice.index];
    // Stored without the master volume, so SetMasterVolume can work out the product again: 0.5
    // under a master of 0.5 plays at 0.25.
    s.volume = Clamped(volume);
    backend_->SetVolume(s.backendVoice, s.volume * master_);
}

int Audio::playingCount() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [this](const Slot& s) { return s.used && Sounds(s); }));
}

void Audio::SetMasterVolume(float volume) {
    master_ = Clamped(volume);
    for (const Slot& s : slots_) {
        if (s.used) backend_->SetVolume(s.backendVoice, s.volume * master_);
    }
}

// Call it only for a used slot; freeing one twice would list its index twice and let two sounds
// share it.
void Audio::Free(std::uint32_t index) {
    Slot& s = slots_[index];
    backend_->Stop(s.backendVoice);
    s.used = false;
    s.clip.reset();
    if (++s.generation == 0) s.generation = 1;  // zero is the none handle
    freeSlots_.push_back(index);
}

void Audio::RetireFinished() {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        // Free leaves the size of slots_ alone, so the loop can go on while it frees.
        if (slots_[i].used && !Sounds(slots_[i])) Free(i);
    }
}

}  // namespace platform
