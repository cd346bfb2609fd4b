/*
 * Runs the filter's two running sums twice on each input sample; they carry over between calls, so
 * each signal needs its own Filter.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

Filter::Outputs Filter::Step(double input, double cutoffHz) {
    // At the upper limit, a third of the rate, f is 2 * sin(30 degrees) = 1.
    const double limited = std::clamp(cutoffHz, 10.0, rate_ / 3.0);
    const double f = 2.0 * std::sin(std::numbers::pi * limited / (2.0 * rate_));
    double high = 0;
    for (int pass = 0; pass < 2; ++pass) {
        high = input - low_ - damping_ * band_;
        band_ += f * high;
        low_ += f * band_;
    }
    return {low_, band_, high};
}

}  // namespace soundgen
