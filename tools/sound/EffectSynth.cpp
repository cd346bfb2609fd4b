/*
 * Renders an effect recipe to audio. Each layer is synthesised into its own buffer as long as the
 * clip, scaled to its own peak and added to the mix. Tonal waves are sums of sines driven by a
 * running phase, while Noise and Crackle feed a band-pass filter; both kinds share the same
 * envelope and pitch glide. The mix then loses its DC, gets its end fades and is normalised, in
 * that order: the DC filter has a tail of its own, so fading first would not leave the end on
 * silence.
 */
#include "EffectSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "Filter.h"
#include "LevelMeter.h"
#include "Noise.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kLayerFadeSeconds = 0.008;

struct Partial {
    double ratio;      // frequency over the fundamental
    double amplitude;  // relative to the fundamental
    double decay;      // decay time as a fraction of the layer's
};

constexpr Partial kChime[] = {
    {1.0, 1.0, 1.0}, {2.0, 0.35, 0.7}, {3.0, 0.12, 0.5}, {4.16, 0.10, 0.3}, {5.43, 0.05, 0.2}};
constexpr Partial kWood[] = {{1.0, 1.0, 1.0}, {2.57, 0.4, 0.5}, {4.3, 0.15, 0.3}};
constexpr Partial kMarimba[] = {{1.0, 1.0, 1.0}, {3.93, 0.25, 0.3}, {9.1, 0.06, 0.15}};

// The empty span for other waves is harmless, because RenderTone reads partials only for the three
// waves listed here.
std::span<const Partial> PartialsOf(Wave wave) {
    switch (wave) {
        case Wave::Chime:
            return kChime;
        case Wave::Wood:
            return kWood;
        case Wave::Marimba:
            return kMarimba;
        default:
            return {};
    }
}

// Smooth rise over the attack, then exponential fall; a short fade closes the layer.
double Envelope(const EffectLayer& l, double t, double decayScale = 1.0) {
    if (t < 0 || t >= l.length) return 0;
    double a = 1;
    // t is at least 0 here, so an attack of 0 skips this branch and never divides by zero.
    if (t < l.attack) {
        const double x = std::sin(0.5 * std::numbers::pi * t / l.attack);
        a = x * x;
    } else {
        a = std::exp(-(t - l.attack) / (l.decay * decayScale));
    }
    const double untilEnd = l.length - t;
    if (untilEnd < kLayerFadeSeconds) a *= untilEnd / kLayerFadeSeconds;
    // The wobble only lowers the level: with a depth of 0.8 the factor swings between 1 and 0.2,
    // starting at 0.6.
    if (l.tremoloDepth > 0) a *= 1.0 - l.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * l.tremoloHz * t));
    return a;
}

double FrequencyAt(const EffectLayer& l, double t) {
    if (l.glide <= 0 || l.freqEnd <= 0) return l.freq;
    const double x = std::min(t / l.glide, 1.0);
    // Equal times give equal pitch ratios: from 1100 to 550 Hz over 0.2 s, the pitch at 0.1 s is
    // 1100 / sqrt(2), about 778 Hz. After the glide it stays at freqEnd.
    return l.freq * std::pow(l.freqEnd / l.freq, x);
}

// A triangle wave from its odd harmonics, leaving out those above the highest frequency the clip can hold.
double TriangleAt(double phase, double freq) {
    double v = 0;
    // The limit is 0.45 * 22050, about 9922 Hz: a 2200 Hz tone keeps harmonics 1 and 3, since the
    // fifth would be at 11000 Hz.
    for (int k = 1; k <= 9 && k * freq < 0.45 * EffectSynth::kRate; k += 2) {
        const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
        v += sign * std::sin(kTwoPi * k * phase) / (k * k);
    }
    return v * 8.0 / (std::numbers::pi * std::numbers::pi);
}

// The phase counts cycles and grows by the current frequency each sample, so a glide bends the
// pitch without a jump. It is not wrapped at 1, because partials multiply it by ratios such as
// 4.16 and a wrap would make them click.
void RenderTone(const EffectLayer& l, std::vector<double>& out, std::size_t first) {
    const auto partials = PartialsOf(l.wave);
    double phase = 0, modPhase = 0;
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / EffectSynth::kRate;
        if (t >= l.length) break;
        const double f = FrequencyAt(l, t);
        double v = 0;
        if (l.wave == Wave::Sine) {
            v = std::sin(kTwoPi * phase) * Envelope(l, t);
        } else if (l.wave == Wave::Triangle) {
            v = TriangleAt(phase, f) * Envelope(l, t);
        } else if (l.wave == Wave::Fm) {
            const double env = Envelope(l, t);
            v = std::sin(kTwoPi * phase + l.fmIndex * env * std::sin(kTwoPi * modPhase)) * env;
        } else {
            for (const Partial& p : partials) {
                // Partials near half the sample rate would fold back as false tones. For a 2637 Hz
                // chime the 4.16 partial, at about 10970 Hz, is dropped and the third, at 7911 Hz,
                // stays.
                if (f * p.ratio >= 0.45 * EffectSynth::kRate) continue;
                v += p.amplitude * std::sin(kTwoPi * phase * p.ratio) * Envelope(l, t, p.decay);
            }
        }
        out[i] = v;
        phase += f / EffectSynth::kRate;
        modPhase += f * l.fmRatio / EffectSynth::kRate;
    }
}

void RenderNoise(const EffectLayer& l, std::vector<double>& out, std::size_t first, std::uint64_t seed) {
    Noise noise(seed);
    Filter filter(EffectSynth::kRate, l.q);
    const double clickChance = l.density / EffectSynth::kRate;
    double click = 0;
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = static_cast<double>(i - first) / EffectSynth::kRate;
        if (t >= l.length) break;
        double source = noise.Bipolar();
        if (l.wave == Wave::Crackle) {
            // A click shrinks to 0.7 of its value each sample, so about 3% is left after ten
            // samples. A new click replaces the rest of the old one.
            click *= 0.7;
            if (noise.Unit() < clickChance) click = noise.Bipolar() > 0 ? 1.0 : -1.0;
            source = click;
        }
        out[i] = filter.BandPass(source, FrequencyAt(l, t)) * Envelope(l, t);
    }
}

void ScaleToPeak(std::vector<double>& v, double peak) {
    double largest = 0;
    for (double s : v)
        largest = std::max(largest, std::fabs(s));
    // A silent layer has no peak to scale by, and dividing by it would fill the buffer with NaN.
    if (largest <= 0) return;
    for (double& s : v)
        s *= peak / largest;
}

// A one-pole high-pass at 20 Hz: removes any DC the layers left without touching what is heard.
void RemoveDc(std::vector<double>& v) {
    const double r = std::exp(-kTwoPi * 20.0 / EffectSynth::kRate);
    double lastIn = 0, lastOut = 0;
    for (double& s : v) {
        const double out = s - lastIn + r * lastOut;
        lastIn = s;
        lastOut = out;
        s = out;
    }
}

// At this rate the fades cover 44 and 661 samples, and the first and last samples are multiplied
// by zero. The size checks keep both loops inside a clip shorter than its fades.
void FadeEnds(std::vector<double>& v) {
    const auto in = static_cast<std::size_t>(EffectSynth::kFadeInSeconds * EffectSynth::kRate);
    const auto out = static_cast<std::size_t>(EffectSynth::kFadeOutSeconds * EffectSynth::kRate);
    for (std::size_t i = 0; i < in && i < v.size(); ++i) {
        const double x = std::sin(0.5 * std::numbers::pi * static_cast<double>(i) / in);
        v[i] *= x * x;
    }
    for (std::size_t i = 0; i < out && i < v.size(); ++i) {
        const double x = std::sin(0.5 * std::numbers::pi * static_cast<double>(i) / out);
        v[v.size() - 1 - i] *= x * x;
    }
}

}  // namespace

std::vector<double> EffectSynth::RenderLayer(const EffectLayer& layer, std::size_t frames,
                                             std::uint64_t seed) {
    std::vector<double> out(frames, 0.0);
    const auto first = static_cast<std::size_t>(std::lround(layer.start * kRate));
    if (first >= frames) return out;
    if (layer.wave == Wave::Noise || layer.wave == Wave::Crackle) {
        RenderNoise(layer, out, first, seed);
    } else {
        RenderTone(layer, out, first);
    }
    // The peak is measured only on what fits in the clip, since the buffer cuts off a layer that
    // runs past the end.
    ScaleToPeak(out, layer.gain);
    return out;
}

Sound EffectSynth::Render(const EffectRecipe& recipe) {
    const auto frames = static_cast<std::size_t>(std::lround(recipe.length * kRate));
    std::vector<double> mix(frames, 0.0);
    // Each layer takes the next seed, tonal ones included, so two noise layers differ; inserting
    // or moving a layer changes the seeds of those after it.
    std::uint64_t seed = recipe.seed;
    for (const EffectLayer& layer : recipe.layers) {
        const std::vector<double> v = RenderLayer(layer, frames, seed++);
        for (std::size_t i = 0; i < frames; ++i)
            mix[i] += v[i];
    }
    RemoveDc(mix);
    FadeEnds(mix);
    Sound sound{kRate, 1, std::vector<float>(mix.begin(), mix.end())};
    LevelMeter::Normalise(sound, kLoudnessDb);
    return sound;
}

}  // namespace soundgen
