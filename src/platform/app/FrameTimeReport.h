#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// How long a run's frames took to make, and what the run reports about them at exit: the time
// from the program's start to the end of its first frame, the spread of the later frames' own
// work (mean, median, 99th percentile, worst), the frame count and the peak memory.
//
// A frame's work is what the frame itself costs: the frame cap's sleep and the wait for the
// display's refresh are left out by the caller. The first frame loads the start scene and draws
// its pictures for the first time, so it is reported on its own and kept out of the spread.
class FrameTimeReport {
  public:
    using Clock = std::chrono::steady_clock;

    struct Summary {
        int frames = 0;
        std::optional<double> firstFrameMs;  // program start to the end of the first frame
        // Over the frames after the first; none when there were no such frames.
        std::optional<double> meanMs, medianMs, p99Ms, maxMs;
        long peakMemoryKB = 0;  // the largest resident set of the process so far
    };

    explicit FrameTimeReport(Clock::time_point programStart) : programStart_(programStart) {}

    // One finished frame: when it ended, and how many milliseconds of that were its own work.
    void AddFrame(Clock::time_point end, double workMs);

    Summary Summarise() const;
    // The summary as one JSON object on one line.
    std::string ToJson() const;
    // Writes ToJson() to the file, replacing it whole; the error text, empty on success.
    std::string Write(const std::filesystem::path& file) const;

    // The largest resident set of this process so far, in kilobytes.
    static long PeakMemoryKB();

  private:
    Clock::time_point programStart_;
    std::optional<Clock::time_point> firstFrameEnd_;
    std::vector<double> laterFramesMs_;
    int frames_ = 0;
};

}  // namespace platform
