#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// The sound of one layer of an effect.
enum class Wave {
    Sine,
    Triangle,
    Chime,    // bright bell: near-harmonic partials, the higher ones dying first
    Wood,     // hollow wood block: inharmonic partials with a short ring
    Marimba,  // soft bar: fundamental with weak fourth and tenth partials
    Fm,       // a sine carrier modulated by a sine, the brightness dying with the envelope
    Noise,    // white noise through a band-pass filter centred on the layer's frequency
    Crackle,  // sparse random clicks through the same band-pass filter
};

// One row of an effect: a tone or noise band with its own pitch glide and envelope. Each layer is
// rendered on its own with a peak of `gain`, then the layers are added.
struct EffectLayer {
    Wave wave = Wave::Sine;
    double start = 0;         // seconds from the start of the clip
    double length = 0.3;      // seconds; the layer fades out over its last few milliseconds
    double freq = 440;        // Hz: the pitch, or the centre of the noise band
    double freqEnd = 0;       // Hz; with `glide` > 0 the pitch slides there, evenly in octaves
    double glide = 0;         // seconds the slide takes
    double attack = 0.002;    // seconds of smooth rise
    double decay = 0.1;       // time constant (seconds) of the exponential fall after the attack
    double gain = 1;          // the layer's peak before the clip is normalised
    double fmRatio = 1;       // Fm: modulator frequency over carrier frequency
    double fmIndex = 0;       // Fm: modulation index at the attack
    double q = 2;             // Noise, Crackle: resonance of the band-pass filter
    double tremoloHz = 0;     // amplitude wobble: rate
    double tremoloDepth = 0;  // and depth, 0 to 1
    double density = 0;       // Crackle: clicks per second
};

struct EffectRecipe {
    std::string name;
    double length = 0.3;  // seconds
    std::vector<EffectLayer> layers;
    std::uint64_t seed = 1;  // for the noise layers
};

}  // namespace soundgen
