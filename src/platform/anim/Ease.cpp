/*
 * Maps a fraction of elapsed time to an eased fraction through a table of function pointers.
 * EaseValue clamps its input, answers both ends itself and hands what lies between to the curve,
 * so the square roots of the circular curves never see a negative number. Apart from InOutSine,
 * the InOut curves join two halves that both give 0.5 at t = 0.5.
 */
#include "platform/anim/Ease.h"

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

using Curve = float (*)(float);

constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;             // the usual overshoot of back curves (10 %)
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot on each half
// Scales the phase of the elastic sines: with 10 * t one full swing takes 0.3 of the time, and
// with the 20 * t of the in-out curve 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float Pow(float x, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

template <int N>
float InPower(float t) {
    return Pow(t, N);
}
template <int N>
float OutPower(float t) {
    return 1.0f - Pow(1.0f - t, N);
}
template <int N>
float InOutPower(float t) {
    // The factor 2^(N-1) makes the halves meet: for N = 3 the left gives 4 * 0.125 = 0.5 and the
    // right 1 - 1 / 2 = 0.5.
    return t < 0.5f ? Pow(2.0f, N - 1) * Pow(t, N) : 1.0f - Pow(-2.0f * t + 2.0f, N) / 2.0f;
}

// Four arcs of one parabola, each shifted and raised to begin at the height 1 where the one before
// ended. At t = 1 / 2.75 the second arc gives 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Indexed by Ease; the order of the enumeration.
constexpr std::array<Curve, 31> kCurves{{
    [](float t) { return t; },
    [](float t) { return 1.0f - std::cos(t * kPi / 2.0f); },
    [](float t) { return std::sin(t * kPi / 2.0f); },
    [](float t) { return -(std::cos(kPi * t) - 1.0f) / 2.0f; },
    InPower<2>,
    OutPower<2>,
    InOutPower<2>,
    InPower<3>,
    OutPower<3>,
    InOutPower<3>,
    InPower<4>,
    OutPower<4>,
    InOutPower<4>,
    InPower<5>,
    OutPower<5>,
    InOutPower<5>,
    [](float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f); },
    [](float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); },
    [](float t) {
        // The exponential alone misses the ends: at t = 0 it gives 2^-10 / 2, about 0.0005.
        if (t <= 0.0f || t >= 1.0f) return t;
        return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
    },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); },
    [](float t) {
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    },
    [](float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; },
    [](float t) { return 1.0f + (kBack + 1.0f) * Pow(t - 1.0f, 3) + kBack * Pow(t - 1.0f, 2); },
    [](float t) {
        const float c = kBackInOut;
        return t < 0.5f ? Pow(2.0f * t, 2) * ((c + 1.0f) * 2.0f * t - c) / 2.0f
                        : (Pow(2.0f * t - 2.0f, 2) * ((c + 1.0f) * (2.0f * t - 2.0f) + c) + 2.0f) / 2.0f;
    },
    [](float t) {
        if (t <= 0.0f || t >= 1.0f) return t;
        return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
    },
    [](float t) {
        if (t <= 0.0f || t >= 1.0f) return t;
        return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
    },
    [](float t) {
        if (t <= 0.0f || t >= 1.0f) return t;
        // At t = 0.5 the angle is -1.125 * 80 = -90 degrees, so s is -1 and both halves give 0.5.
        const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
        return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                        : std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
    },
    InBounce,
    OutBounce,
    [](float t) {
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    },
}};

// Compares only the count, with InOutBounce as the last member; two swapped curves would still
// compile, so the order must be kept by hand.
static_assert(kCurves.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1, "one curve per easing");

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    // Every curve meets its ends exactly, whatever rounding does on the way.
    if (t == 0.0f || t == 1.0f) return t;
    // The value indexes the table unchecked, so it must be a declared member of Ease.
    return kCurves[static_cast<std::size_t>(ease)](t);
}

std::string_view EaseName(Ease ease) {
    return EnumName(ease);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    return EnumFromName<Ease>(name);
}

}  // namespace platform
