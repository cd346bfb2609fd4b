#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A clip in memory: interleaved samples in [-1, 1] at a sample rate, mono or stereo.
struct Sound {
    int rate = 22050;
    int channels = 1;
    std::vector<float> samples;

    std::size_t frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

}  // namespace soundgen
