#pragma once

namespace soundgen {

// A state-variable filter (Chamberlin, oversampled twice for stability up to a third of the sample
// rate). One call gives the low-, band- and high-pass outputs of the same input.
class Filter {
  public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    Filter(double sampleRate, double q) : rate_(sampleRate), damping_(1.0 / q) {}

    Outputs Step(double input, double cutoffHz);
    double LowPass(double input, double cutoffHz) { return Step(input, cutoffHz).low; }
    double BandPass(double input, double cutoffHz) { return Step(input, cutoffHz).band; }
    double HighPass(double input, double cutoffHz) { return Step(input, cutoffHz).high; }

  private:
    double rate_;
    double damping_;
    double low_ = 0;
    double band_ = 0;
};

}  // namespace soundgen
