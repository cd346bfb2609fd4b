#pragma once

#include "Sound.h"

namespace soundgen {

// Level figures of a clip, in dB relative to full scale (0 dB is a sample of +-1).
struct Levels {
    double peakDb = -200;     // the largest sample
    double rmsDb = -200;      // over the whole clip
    double rmsPeakDb = -200;  // the loudest 50 ms window: the clip's loudness
    double dcOffset = 0;      // the mean sample, as a fraction of full scale
};

// Measures loudness the way `sox <file> -n stats` reports "RMS Pk dB": the RMS of consecutive
// 50 ms windows from the first sample on (a last, partial window is left out), the loudest one taken.
// A clip shorter than one window is measured as a whole.
class LevelMeter {
  public:
    static constexpr double kWindowSeconds = 0.05;

    static Levels Measure(const Sound& sound);
    // Scales the clip so that its loudness is `targetDb`.
    static void Normalise(Sound& sound, double targetDb);
    static double ToDb(double amplitude);
};

}  // namespace soundgen
