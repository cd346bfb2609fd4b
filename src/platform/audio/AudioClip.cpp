/*
 * Turns a sound file into a clip: its raw bytes are read into memory for later decoding, and
 * libsndfile opens the same path separately to supply the sample rate, channel count and frame
 * count. The caller gets either a filled clip or null after one error line.
 */
#include "platform/audio/AudioClip.h"

#include <sndfile.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"

namespace platform {
namespace {

struct SoundFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, Log& log) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.EngineError("cannot open the sound file " + file.string() +
                        "; check that it exists and is readable");
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    // libsndfile reads the length from the headers (WAV) or the last page (OGG) without a device.
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SoundFileCloser> sound(sf_open(file.c_str(), SFM_READ, &info));
    if (!sound || info.samplerate <= 0 || info.channels <= 0) {
        // Without a handle to ask, libsndfile reports the error of the failed open through a null
        // argument.
        const std::string why = sound ? "it has no sample rate or channels" : sf_strerror(nullptr);
        log.EngineError("cannot read the sound file " + file.string() + ": " + why +
                        "; save it as a PCM WAV or an Ogg Vorbis file");
        return nullptr;
    }
    // std::make_shared cannot reach the private constructor, hence the plain new.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = file.stem().string();
    clip->frequency_ = info.samplerate;
    clip->channels_ = info.channels;
    clip->samples_ = info.frames;
    // A frame holds one sample for each channel, so channels do not enter: 66150 frames at 44100
    // Hz last 1.5 seconds, mono or stereo.
    clip->length_ = static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
    clip->encoded_ = std::move(bytes);
    return clip;
}

}  // namespace platform
