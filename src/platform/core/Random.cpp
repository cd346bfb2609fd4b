#include "platform/core/Random.h"

#include <algorithm>
#include <chrono>

namespace platform {

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(seq);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws above the last whole multiple of the span would favour low results; draw again.
    const std::uint32_t limit = static_cast<std::uint32_t>((std::uint64_t{1} << 32) / span * span - 1);
    std::uint32_t x = Next();
    while (x > limit)
        x = Next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + x % span);
}

float Random::value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float r = minInclusive + (maxInclusive - minInclusive) * value();
    return std::clamp(r, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

std::uint64_t Random::SeedFromClock() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace platform
