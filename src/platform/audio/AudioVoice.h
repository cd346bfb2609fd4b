#pragma once

#include <cstdint>

namespace platform {

// A sound started by the audio service. A zero handle is none; the handle of a sound that ended
// or was stopped reads as not playing, even after its slot has gone to another sound.
struct AudioVoice {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    bool operator==(const AudioVoice&) const = default;
};

}  // namespace platform
