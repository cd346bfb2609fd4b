#pragma once

#include "Sound.h"

namespace soundgen {

// Level figures of a clip, in dB relative to full scale (0 dB is a sample of +-1).
struct Levels {
    double peakDb = -200;          // the largest sample
    double rmsDb = -200;           // plain RMS over the whole clip
    double loudnessDb = -200;      // the loudest 50 ms, weighted as the ear hears (see LevelMeter)
    double meanLoudnessDb = -200;  // the same weighting over the whole clip
    double dcOffset = 0;           // the mean sample, as a fraction of full scale
};

// Loudness as heard: the signal is first K-weighted (the ear's weighting of ITU-R BS.1770: a
// gentle lift above 2 kHz, where hearing is keenest, and a cut below 40 Hz, which is hardly heard),
// so that a high coin and a low thump measured alike also sound alike. A clip's loudness is then
// the RMS of its loudest 50 ms window: the clip is cut into consecutive windows from its first
// sample on (a last, partial window is left out); a clip shorter than one window is taken whole.
// Fixed windows keep the figure exact and reproducible. Channels are pooled.
class LevelMeter {
  public:
    static constexpr double kWindowSeconds = 0.05;

    static Levels Measure(const Sound& sound);
    // Scales the clip so that its loudness (loudest 50 ms) is `targetDb`.
    static void Normalise(Sound& sound, double targetDb);
    // Scales the clip so that its mean loudness is `targetDb`.
    static void NormaliseMean(Sound& sound, double targetDb);
    static Sound KWeighted(const Sound& sound);
    static double ToDb(double amplitude);
};

}  // namespace soundgen
