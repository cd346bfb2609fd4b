#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one shared pseudo-random generator of a world. Seeded from the command line for repeatable
// runs, from the clock otherwise.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // A whole number from min up to but not including max; min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A number between the two bounds, both included.
    float Range(float minInclusive, float maxInclusive);
    // A number from 0 to 1, both included.
    float value();

    static std::uint64_t SeedFromClock();

  private:
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

    std::uint64_t seed_ = 0;
    std::mt19937 engine_;
};

}  // namespace platform
