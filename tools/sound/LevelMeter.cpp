/*
 * Measures how loud a clip is and scales it to a wanted level. Measure reads peak, RMS and DC
 * offset from the samples as given, then takes both loudness figures from a K-weighted copy. The
 * two normalising methods pass one of those figures to Scale, which applies a single gain to the
 * original samples. Nothing is kept between calls, and the clip passed to Measure is left
 * unchanged.
 */
#include "LevelMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// A biquad in direct form I.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Step(double x) {
        // The output needs the old history, so it is computed before the delays shift; x2 and y2
        // must then be filled before x1 and y1 are overwritten.
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, designed for the clip's own sample rate from the analogue
// prototype that BS.1770 specifies at 48 kHz.
Biquad HighShelf(double rate) {
    constexpr double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(double rate) {
    constexpr double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // The numerator sums to zero, so a constant input dies away to nothing and a DC offset hardly
    // counts towards loudness.
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double MeanSquare(const std::vector<float>& v, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += static_cast<double>(v[i]) * v[i];
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

void Scale(Sound& sound, double fromDb, double toDb) {
    // -200 is the floor ToDb gives for silence; lifting that to a target would take an enormous
    // gain, so such a clip stays as it is.
    if (fromDb <= -200) return;
    // Going from -26 dB to -20 dB gives 10^(6/20), a factor of about 1.995.
    const auto gain = static_cast<float>(std::pow(10.0, (toDb - fromDb) / 20.0));
    for (float& s : sound.samples)
        s *= gain;
}

}  // namespace

double LevelMeter::ToDb(double amplitude) {
    return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0;
}

Sound LevelMeter::KWeighted(const Sound& sound) {
    Sound out = sound;
    for (int c = 0; c < sound.channels; ++c) {
        // Each channel starts with fresh filters, so no history leaks from one into the next.
        Biquad shelf = HighShelf(sound.rate), pass = HighPass(sound.rate);
        for (std::size_t i = static_cast<std::size_t>(c); i < out.samples.size();
             i += static_cast<std::size_t>(sound.channels)) {
            out.samples[i] = static_cast<float>(pass.Step(shelf.Step(out.samples[i])));
        }
    }
    return out;
}

Levels LevelMeter::Measure(const Sound& sound) {
    Levels levels;
    if (sound.samples.empty()) return levels;
    double peak = 0, sum = 0;
    for (float s : sound.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sum += s;
    }
    const std::size_t count = sound.samples.size();
    levels.peakDb = ToDb(peak);
    levels.rmsDb = ToDb(std::sqrt(MeanSquare(sound.samples, 0, count)));
    levels.dcOffset = sum / static_cast<double>(count);

    const Sound weighted = KWeighted(sound);
    const double whole = MeanSquare(weighted.samples, 0, count);
    levels.meanLoudnessDb = ToDb(std::sqrt(whole));
    // Rounded to whole frames before multiplying by the channels, so that windows start on a frame
    // boundary: 44100 Hz stereo gives 2205 frames, or 4410 samples.
    const auto window = static_cast<std::size_t>(sound.rate * kWindowSeconds + 0.5) * sound.channels;
    double loudest = count < window ? whole : 0.0;
    for (std::size_t start = 0; start + window <= count; start += window) {
        loudest = std::max(loudest, MeanSquare(weighted.samples, start, start + window));
    }
    levels.loudnessDb = ToDb(std::sqrt(loudest));
    return levels;
}

void LevelMeter::Normalise(Sound& sound, double targetDb) {
    Scale(sound, Measure(sound).loudnessDb, targetDb);
}

void LevelMeter::NormaliseMean(Sound& sound, double targetDb) {
    Scale(sound, Measure(sound).meanLoudnessDb, targetDb);
}

}  // namespace soundgen
