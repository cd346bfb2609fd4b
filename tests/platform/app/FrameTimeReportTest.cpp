/*
 * Checks how per-frame work times are summed up into mean, median, 99th percentile and maximum,
 * and how the result is written as JSON. The first frame is kept apart: its figure is the time
 * from the start of the run to its end, and it does not enter the spread. A helper builds reports
 * from given numbers, so the expected figures can be worked out by hand. Figures that have no data
 * behind them are empty in the summary and null in the JSON.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "platform/app/FrameTimeReport.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = FrameTimeReport::Clock;

// A report of a run that started at `t0`, whose first frame ended 40 ms later and whose later
// frames took the given milliseconds of work.
FrameTimeReport ReportOf(Clock::time_point t0, const std::vector<double>& laterMs) {
    FrameTimeReport report(t0);
    // The two numbers differ so that a mix-up shows: the first-frame figure must be 40, measured
    // from t0, and not the 35 ms of work.
    report.AddFrame(t0 + 40ms, 35.0);
    for (double ms : laterMs)
        report.AddFrame(t0 + 100ms, ms);
    return report;
}

struct SpreadCase {
    const char* what;
    std::vector<double> laterMs;
    double mean, median, p99, max;
};

TEST(FrameTimeReportTest, SpreadOfTheLaterFramesLeavesTheFirstOut) {
    std::vector<double> oneToHundred(100);
    std::iota(oneToHundred.begin(), oneToHundred.end(), 1.0);
    // The mean is (98 * 2 + 50 + 30) / 100 = 2.76. Sorted, the 99th of the 100 values is 30 and
    // the 100th is 50, so the percentile is 30. The spikes stand in the middle of the list, so an
    // unsorted pick would miss them.
    std::vector<double> spike(100, 2.0);
    spike[17] = 50.0;
    spike[90] = 30.0;
    const SpreadCase cases[] = {
        {"1 to 100 ms", oneToHundred, 50.5, 50.5, 99.0, 100.0},
        {"three frames, out of order", {3.0, 1.0, 2.0}, 2.0, 2.0, 3.0, 3.0},
        {"one frame", {5.0}, 5.0, 5.0, 5.0, 5.0},
        {"two spikes in 100: the 99th percentile is the smaller", spike, 2.76, 2.0, 30.0, 50.0},
    };
    const auto t0 = Clock::now();
    for (const auto& c : cases) {
        const auto s = ReportOf(t0, c.laterMs).Summarise();
        // The first frame counts towards the total, though not towards the spread.
        EXPECT_EQ(s.frames, static_cast<int>(c.laterMs.size()) + 1) << c.what;
        // The figures are optional and are dereferenced below, so the test must stop here if one
        // is empty.
        ASSERT_TRUE(s.meanMs && s.medianMs && s.p99Ms && s.maxMs) << c.what;
        EXPECT_NEAR(*s.meanMs, c.mean, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(*s.medianMs, c.median) << c.what;
        EXPECT_DOUBLE_EQ(*s.p99Ms, c.p99) << c.what;
        EXPECT_DOUBLE_EQ(*s.maxMs, c.max) << c.what;
        EXPECT_NEAR(*s.firstFrameMs, 40.0, 1e-6) << c.what;
    }
}

TEST(FrameTimeReportTest, JsonCarriesEveryFigureAndNullForWhatWasNotMeasured) {
    const auto t0 = Clock::now();
    // Of two values the median is their average, (1.25 + 2.5) / 2 = 1.875, the same as the mean,
    // while the 99th percentile is the larger one.
    const auto full = nlohmann::json::parse(ReportOf(t0, {1.25, 2.5}).ToJson());
    EXPECT_EQ(full["frames"], 3);
    EXPECT_DOUBLE_EQ(full["firstFrameMs"].get<double>(), 40.0);
    EXPECT_DOUBLE_EQ(full["meanMs"].get<double>(), 1.875);
    EXPECT_DOUBLE_EQ(full["medianMs"].get<double>(), 1.875);
    EXPECT_DOUBLE_EQ(full["p99Ms"].get<double>(), 2.5);
    EXPECT_DOUBLE_EQ(full["maxMs"].get<double>(), 2.5);
    EXPECT_GT(full["peakMemoryKB"].get<long>(), 0);

    // With just a first frame its own figure is present, but there is nothing for the spread, and
    // null keeps that apart from a measured 0.
    const auto firstOnly = nlohmann::json::parse(ReportOf(t0, {}).ToJson());
    EXPECT_EQ(firstOnly["frames"], 1);
    EXPECT_DOUBLE_EQ(firstOnly["firstFrameMs"].get<double>(), 40.0);
    for (const char* key : {"meanMs", "medianMs", "p99Ms", "maxMs"})
        EXPECT_TRUE(firstOnly[key].is_null()) << key;

    // No frame was added at all, so even the first-frame figure is null.
    const auto none = nlohmann::json::parse(FrameTimeReport(t0).ToJson());
    EXPECT_EQ(none["frames"], 0);
    EXPECT_TRUE(none["firstFrameMs"].is_null());
}

TEST(FrameTimeReportTest, WriteMakesTheFolderOrSaysWhyItCannot) {
    testing::TempFolder folder("dressup-report-");
    const FrameTimeReport report = ReportOf(Clock::now(), {2.0});
    // The runs folder does not exist yet; Write has to create it.
    const auto file = folder.path() / "runs" / "stats.json";
    EXPECT_EQ(report.Write(file), "");
    std::ifstream in(file);
    // One first frame from the helper plus one later frame.
    EXPECT_EQ(nlohmann::json::parse(in)["frames"], 2);

    // A file now holds the name where a folder would be needed, so Write cannot create its target
    // and must return a reason.
    std::ofstream(folder.path() / "plain") << "a file, not a folder";
    EXPECT_NE(report.Write(folder.path() / "plain" / "stats.json"), "");
}

}  // namespace
}  // namespace platform
