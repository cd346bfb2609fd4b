#include "LevelMeter.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

double LevelMeter::ToDb(double amplitude) {
    return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0;
}

Levels LevelMeter::Measure(const Sound& sound) {
    Levels levels;
    if (sound.samples.empty()) return levels;
    double peak = 0, sum = 0, sumSquares = 0;
    for (float s : sound.samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sum += s;
        sumSquares += static_cast<double>(s) * s;
    }
    const auto count = static_cast<double>(sound.samples.size());
    levels.peakDb = ToDb(peak);
    levels.rmsDb = ToDb(std::sqrt(sumSquares / count));
    levels.dcOffset = sum / count;

    const auto window = static_cast<std::size_t>(sound.rate * kWindowSeconds + 0.5) * sound.channels;
    double loudest = sound.samples.size() < window ? sumSquares / count : 0.0;
    for (std::size_t start = 0; start + window <= sound.samples.size(); start += window) {
        double windowSquares = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            windowSquares += static_cast<double>(sound.samples[i]) * sound.samples[i];
        }
        loudest = std::max(loudest, windowSquares / static_cast<double>(window));
    }
    levels.rmsPeakDb = ToDb(std::sqrt(loudest));
    return levels;
}

void LevelMeter::Normalise(Sound& sound, double targetDb) {
    const double current = Measure(sound).rmsPeakDb;
    if (current <= -200) return;
    const auto gain = static_cast<float>(std::pow(10.0, (targetDb - current) / 20.0));
    for (float& s : sound.samples)
        s *= gain;
}

}  // namespace soundgen
