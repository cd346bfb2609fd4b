#pragma once

#include <cstdint>

namespace soundgen {

// A small deterministic noise source (xorshift64*): the same seed always gives the same sequence,
// on every compiler and machine, so generated clips are reproducible byte for byte.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

    std::uint64_t NextBits() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double Bipolar() { return 2.0 * Unit() - 1.0; }
    // Uniform integer in [0, bound).
    int Below(int bound) { return static_cast<int>(Unit() * bound); }

  private:
    std::uint64_t state_;
};

}  // namespace soundgen
