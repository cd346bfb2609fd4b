#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A small stereo room (the Schroeder-Moorer design known as Freeverb): eight damped comb filters
// and four all-pass filters per side, the right side's delays a little longer for width.
class Reverb {
  public:
    struct Settings {
        double roomSize = 0.7;  // 0 to 1: how long the room rings
        double damping = 0.4;   // 0 to 1: how quickly the highs die in it
        double width = 0.9;     // 0 (mono) to 1
    };

    Reverb(int rate, Settings settings);

    // Adds the room's answer to a mono send into interleaved stereo `out`.
    void Process(const std::vector<float>& send, std::vector<float>& out);

  private:
    struct Comb {
        std::vector<double> line;
        std::size_t at = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<double> line;
        std::size_t at = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    double Run(Side& side, double input) const;

    Settings settings_;
    double feedback_;
    double damp_;
    Side left_;
    Side right_;
};

}  // namespace soundgen
