/*
 * Draws many values from generators with fixed seeds and checks their bounds, their coverage and
 * their repeatability, so a failing run can be repeated exactly.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace platform {
namespace {

TEST(RandomTest, WholeNumberDrawsExcludeTheUpperBoundAndReachEveryOtherValue) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // 2000 draws over five values make it practically impossible to miss one by chance.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(5, 1), 5);
}

TEST(RandomTest, FloatDrawsStayWithinBothBounds) {
    Random r(7);
    float lo = 10, hi = -10;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // The margin is 0.0001 of a range 0.2 wide, so about ten of the 20000 draws should land in it
    // at either end.
    EXPECT_LT(lo, 0.1001f);
    EXPECT_GT(hi, 0.2999f);
    EXPECT_FLOAT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace
}  // namespace platform
