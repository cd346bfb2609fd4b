#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Sound.h"

namespace soundgen {

// 16-bit PCM WAV files. Encoding is deterministic: the same sound always gives the same bytes.
class WavCodec {
  public:
    // Samples are clamped to [-1, 1] and rounded to the nearest 16-bit step.
    static std::vector<std::uint8_t> Encode(const Sound& sound);
    // The sound in a 16-bit PCM WAV file, or none with the reason in `error` when the bytes are
    // not such a file (wrong header, other sample format, truncated data).
    static std::optional<Sound> Decode(const std::vector<std::uint8_t>& bytes, std::string& error);

    static std::int16_t ToPcm(float sample);
};

}  // namespace soundgen
