/*
 * Logs two events and compares the whole file with the expected text, so order, spacing and line
 * ends all count.
 */
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform::testing
