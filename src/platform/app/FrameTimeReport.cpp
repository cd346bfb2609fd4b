/*
 * Frame by frame, AddFrame gathers the work times that Summarise later turns into figures, which
 * ToJson prints and Write stores. Summarise sorts a copy, so the samples keep their arrival order
 * and a report can be taken in mid-run. A figure without samples stays an empty optional and
 * becomes null in the JSON.
 */
#include "platform/app/FrameTimeReport.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/storage/DurableFile.h"

namespace platform {
namespace {

// The nearest-rank percentile of sorted values: the smallest value that at least q of them
// do not exceed.
double Percentile(const std::vector<double>& sorted, double q) {
    // For 150 values and q = 0.99, the rank is ceil(148.5) = 149, so index 148 is read. The list
    // must not be empty, or the clamp has no valid range; Summarise returns before calling this
    // without samples.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double Median(const std::vector<double>& sorted) {
    const std::size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

// Milliseconds to the microsecond; null for a figure there is nothing to make of.
nlohmann::ordered_json OrNull(const std::optional<double>& v) {
    return v ? nlohmann::ordered_json(std::round(*v * 1000.0) / 1000.0) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void FrameTimeReport::AddFrame(Clock::time_point end, double workMs) {
    ++frames_;
    // An unset firstFrameEnd_ marks the first frame; its workMs is dropped, since that frame is
    // measured from the program's start.
    if (!firstFrameEnd_) {
        firstFrameEnd_ = end;
        return;
    }
    laterFramesMs_.push_back(workMs);
}

FrameTimeReport::Summary FrameTimeReport::Summarise() const {
    Summary s;
    s.frames = frames_;
    s.peakMemoryKB = PeakMemoryKB();
    if (firstFrameEnd_)
        s.firstFrameMs = std::chrono::duration<double, std::milli>(*firstFrameEnd_ - programStart_).count();
    if (laterFramesMs_.empty()) return s;
    std::vector<double> sorted = laterFramesMs_;
    std::sort(sorted.begin(), sorted.end());
    s.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    s.medianMs = Median(sorted);
    s.p99Ms = Percentile(sorted, 0.99);
    s.maxMs = sorted.back();
    return s;
}

std::string FrameTimeReport::ToJson() const {
    const Summary s = Summarise();
    nlohmann::ordered_json j;
    j["frames"] = s.frames;
    j["firstFrameMs"] = OrNull(s.firstFrameMs);
    j["meanMs"] = OrNull(s.meanMs);
    j["medianMs"] = OrNull(s.medianMs);
    j["p99Ms"] = OrNull(s.p99Ms);
    j["maxMs"] = OrNull(s.maxMs);
    j["peakMemoryKB"] = s.peakMemoryKB;
    return j.dump() + "\n";
}

std::string FrameTimeReport::Write(const std::filesystem::path& file) const {
    std::error_code ec;
    // A failure to create the folder is not reported here; the caller sees only what Replace
    // returns.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return DurableFile::Replace(file, ToJson());
}

long FrameTimeReport::PeakMemoryKB() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_maxrss : 0;
}

}  // namespace platform
