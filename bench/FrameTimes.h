/*
 * Boils a list of frame times down to mean, median, 99th percentile and worst; an empty list gives
 * all zeros.
 */
#pragma once

#include <algorithm>
#include <vector>

// Frame times in milliseconds, as the timed scenarios report them.
struct FrameTimes {
    double mean = 0, median = 0, p99 = 0, max = 0;

    static FrameTimes Of(const std::vector<double>& ms) {
        if (ms.empty()) return {};
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double v : ms)
            sum += v;
        // Takes a listed time without interpolating: of 10 times, at(0.5) reads index 5 and
        // at(0.99) index 9.
        const auto at = [&](double q) {
            return sorted[std::min(sorted.size() - 1,
                                   static_cast<std::size_t>(q * static_cast<double>(sorted.size())))];
        };
        return {sum / static_cast<double>(ms.size()), at(0.5), at(0.99), sorted.back()};
    }
};
