#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Log;

// A sound asset: a WAV or OGG file kept encoded in memory, with its name (the file name without
// extension) and its length. The length is read from the file itself, so it is known with or
// without a sound card; a backend decodes the samples when it first plays the clip.
class AudioClip {
  public:
    // Reads a clip; none, with an error line naming the file and the fault, when the file cannot
    // be read or is not a sound file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, Log& log);

    const std::string& name() const { return name_; }
    // Seconds of sound, at the clip's own sample rate.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    std::int64_t samples() const { return samples_; }
    // The file's bytes, as stored.
    const std::vector<unsigned char>& encoded() const { return encoded_; }

  private:
    AudioClip() = default;

    std::string name_;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    std::int64_t samples_ = 0;
    std::vector<unsigned char> encoded_;
};

}  // namespace platform
