#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Sound.h"

namespace soundgen {

// Encodes a sound as Ogg Vorbis (variable bit rate at a quality from -0.1 to 1). The stream's
// serial number is fixed by the caller, so that with the same libvorbis the same sound gives the
// same file.
class OggVorbisWriter {
  public:
    static bool Encode(const Sound& sound, float quality, int serial, const std::string& title,
                       std::vector<std::uint8_t>& out, std::string& error);
};

}  // namespace soundgen
