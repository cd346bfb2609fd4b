#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/sdk/AnalyticsSdk.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

TEST(AnalyticsSdkTest, EventsAreAppendedAsJsonLinesInTheDataFolder) {
    TestWorld t;
    auto& analytics = t->GetService<AnalyticsSdk>();
    analytics.LogEvent("purchase", "ad_source", "Hat3__50");
    // Written as a bare 4, where the text value above gets quotes.
    analytics.LogEvent("level_up", "score", std::int64_t{4});
    EXPECT_EQ(analytics.file(), t.dataDir() / "analytics.jsonl");

    // Read straight away, so LogEvent must already have written both lines.
    std::ifstream in(analytics.file());
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_EQ(s.str(),
              "{\"event\":\"purchase\",\"params\":{\"ad_source\":\"Hat3__50\"}}\n"
              "{\"event\":\"level_up\",\"params\":{\"score\":4}}\n");
}

// A FIFO in the file's place would hold an append until a reader came: events are dropped instead,
// with one line, and the game goes on.
TEST(AnalyticsSdkTest, AFifoInTheFilesPlaceIsNeverWaitedForAndSaidOnce) {
    TestWorld t;
    auto& analytics = t->GetService<AnalyticsSdk>();
    ASSERT_EQ(mkfifo(analytics.file().c_str(), 0600), 0);
    analytics.LogEvent("level_up", "score", std::int64_t{4});
    analytics.LogEvent("level_up", "score", std::int64_t{5});
    EXPECT_THAT(
        t.engineLines(),
        ::testing::ElementsAre("cannot write analytics events to " + analytics.file().string() +
                               " (it is not a regular file); they are dropped until it can be written"));
    EXPECT_TRUE(std::filesystem::is_fifo(analytics.file()));
}

}  // namespace
}  // namespace platform::testing
