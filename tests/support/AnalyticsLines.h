#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSdk.h"
#include "support/TestWorld.h"

namespace platform::testing {

// The analytics events a world has sent so far, one JSON line each.
inline std::vector<std::string> AnalyticsLines(TestWorld& t) {
    std::ifstream in(t->GetService<AnalyticsSdk>().file());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace platform::testing
