#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/TestWorld.h"
#include "wardrobe/OutfitHistory.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Steps that note their number when taken back; `noOps` take nothing back.
struct Steps {
    std::vector<int> undone;
    std::vector<int> noOps;

    OutfitHistory::TakeBack Step(int n) {
        return [this, n] {
            if (std::find(noOps.begin(), noOps.end(), n) != noOps.end()) return false;
            undone.push_back(n);
            return true;
        };
    }
};

TEST(OutfitHistoryTest, KeepsTheNewestStepsAndSkipsThoseThatNoLongerChangeAnything) {
    platform::testing::TestWorld t;
    auto& history = t.Make<OutfitHistory>("Mia");
    Steps steps;
    steps.noOps = {33, 34};
    const int made = static_cast<int>(OutfitHistory::kMaxSteps) + 5;
    for (int n = 1; n <= made; ++n)
        history.Record(steps.Step(n));
    EXPECT_EQ(history.stepCount(), OutfitHistory::kMaxSteps);

    EXPECT_TRUE(history.Undo());
    EXPECT_TRUE(history.Undo());  // past the two that change nothing
    EXPECT_THAT(steps.undone, ElementsAre(35, 32));
    while (history.Undo()) {
    }
    EXPECT_EQ(steps.undone.size(), OutfitHistory::kMaxSteps - 2);
    EXPECT_EQ(steps.undone.back(), 6);  // the five oldest were dropped
    EXPECT_FALSE(history.Undo());
}

}  // namespace
}  // namespace game
