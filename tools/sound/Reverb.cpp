/*
 * Adds a stereo room to a mix from a mono send. The constructor sizes the delay lines for the
 * sample rate; Process runs each input sample through both sides and blends the two results into
 * the output. The delay lines keep their content between calls, so a further call continues the
 * ringing of the last.
 */
#include "Reverb.h"

namespace soundgen {
namespace {

constexpr int kCombTuning[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassTuning[] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr double kInputGain = 0.015;
constexpr double kAllPassFeedback = 0.5;

// The delays are given in samples at 44100 Hz and rounded down: 1116 at 48000 Hz becomes 1214. The
// rate must be high enough to leave each line at least one sample.
std::size_t Scaled(int samplesAt44k, int rate, int extra) {
    return static_cast<std::size_t>((samplesAt44k + extra) * static_cast<long>(rate) / 44100);
}

}  // namespace

Reverb::Reverb(int rate, Settings settings)
    : settings_(settings), feedback_(0.7 + 0.28 * settings.roomSize), damp_(0.4 * settings.damping) {
    for (Side* side : {&left_, &right_}) {
        const int extra = side == &right_ ? kStereoSpread : 0;
        for (int t : kCombTuning)
            side->combs.push_back({std::vector<double>(Scaled(t, rate, extra), 0.0)});
        for (int t : kAllPassTuning)
            side->allPasses.push_back({std::vector<double>(Scaled(t, rate, extra), 0.0)});
    }
}

double Reverb::Run(Side& side, double input) const {
    double out = 0;
    for (Comb& c : side.combs) {
        const double delayed = c.line[c.at];
        // A low-pass inside the loop: the highs lose more on each pass than the lows.
        c.store = delayed * (1 - damp_) + c.store * damp_;
        c.line[c.at] = input + c.store * feedback_;
        c.at = (c.at + 1) % c.line.size();
        out += delayed;
    }
    for (AllPass& a : side.allPasses) {
        const double delayed = a.line[a.at];
        a.line[a.at] = out + delayed * kAllPassFeedback;
        a.at = (a.at + 1) % a.line.size();
        // The all-pass filters run in series, each taking the output of the one before, whereas
        // the combs above share one input and are summed.
        out = delayed - out;
    }
    return out;
}

void Reverb::Process(const std::vector<float>& send, std::vector<float>& out) {
    const double wet1 = 0.5 * (1 + settings_.width);
    const double wet2 = 0.5 * (1 - settings_.width);
    // Stops with the send, so a tail is heard only as far as the send has trailing silence.
    for (std::size_t i = 0; i < send.size() && 2 * i + 1 < out.size(); ++i) {
        const double input = send[i] * kInputGain;
        const double l = Run(left_, input);
        const double r = Run(right_, input);
        out[2 * i] += static_cast<float>(l * wet1 + r * wet2);
        out[2 * i + 1] += static_cast<float>(r * wet1 + l * wet2);
    }
}

}  // namespace soundgen
