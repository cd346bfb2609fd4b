/*
 * Checks easing curves against a table of reference values, with one parameterized test for each
 * table row. Each run samples a curve at five times, then checks its exact ends, the clamping of
 * times outside 0 to 1, and the trip from curve to name and back. That same name labels the test
 * case and its failure output. A separate test covers names that match no curve.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "platform/anim/Ease.h"

namespace platform {
namespace {

struct Curve {
    Ease ease;
    // Values may leave the 0 to 1 range between the ends: InBack is at -0.087698 at half time and
    // OutBack at 1.087697, so an ease that clamped its result would fail.
    std::array<float, 5> at;  // at t = 0, 0.25, 0.5, 0.75 and 1
};

// The standard (Penner) curves, worked out apart from the engine.
constexpr Curve kCurves[] = {
    {Ease::Linear, {0, 0.25, 0.5, 0.75, 1}},
    {Ease::InSine, {0, 0.07612, 0.292893, 0.617317, 1}},
    {Ease::OutSine, {0, 0.382683, 0.707107, 0.92388, 1}},
    {Ease::InOutSine, {0, 0.146447, 0.5, 0.853553, 1}},
    {Ease::InQuad, {0, 0.0625, 0.25, 0.5625, 1}},
    {Ease::OutQuad, {0, 0.4375, 0.75, 0.9375, 1}},
    {Ease::InOutQuad, {0, 0.125, 0.5, 0.875, 1}},
    {Ease::InCubic, {0, 0.015625, 0.125, 0.421875, 1}},
    {Ease::OutCubic, {0, 0.578125, 0.875, 0.984375, 1}},
    {Ease::InOutCubic, {0, 0.0625, 0.5, 0.9375, 1}},
    {Ease::InQuart, {0, 0.003906, 0.0625, 0.316406, 1}},
    {Ease::OutQuart, {0, 0.683594, 0.9375, 0.996094, 1}},
    {Ease::InOutQuart, {0, 0.03125, 0.5, 0.96875, 1}},
    {Ease::InQuint, {0, 0.000977, 0.03125, 0.237305, 1}},
    {Ease::OutQuint, {0, 0.762695, 0.96875, 0.999023, 1}},
    {Ease::InOutQuint, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InExpo, {0, 0.005524, 0.03125, 0.176777, 1}},
    {Ease::OutExpo, {0, 0.823223, 0.96875, 0.994476, 1}},
    {Ease::InOutExpo, {0, 0.015625, 0.5, 0.984375, 1}},
    {Ease::InCirc, {0, 0.031754, 0.133975, 0.338562, 1}},
    {Ease::OutCirc, {0, 0.661438, 0.866025, 0.968246, 1}},
    {Ease::InOutCirc, {0, 0.066987, 0.5, 0.933013, 1}},
    {Ease::InBack, {0, -0.064137, -0.087698, 0.18259, 1}},
    {Ease::OutBack, {0, 0.81741, 1.087697, 1.064137, 1}},
    {Ease::InOutBack, {0, -0.099682, 0.5, 1.099682, 1}},
    {Ease::InElastic, {0, -0.005524, -0.015625, 0.088388, 1}},
    {Ease::OutElastic, {0, 0.911612, 1.015625, 1.005524, 1}},
    {Ease::InOutElastic, {0, 0.011969, 0.5, 0.988031, 1}},
    {Ease::InBounce, {0, 0.027344, 0.234375, 0.527344, 1}},
    {Ease::OutBounce, {0, 0.472656, 0.765625, 0.972656, 1}},
    {Ease::InOutBounce, {0, 0.117188, 0.5, 0.882812, 1}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Curve;
// without it a failing case would be shown as raw bytes.
void PrintTo(const Curve& c, std::ostream* os) {
    *os << EaseName(c.ease);
}

class EaseTable : public ::testing::TestWithParam<Curve> {};

TEST_P(EaseTable, FollowsTheStandardCurve) {
    const Curve& c = GetParam();
    constexpr float kTimes[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        // The table is rounded to six decimals, which can be off by 5e-7 by itself; the tolerance
        // leaves room for that and for float rounding.
        EXPECT_NEAR(EaseValue(c.ease, kTimes[i]), c.at[i], 2e-6f) << "at t = " << kTimes[i];
    }
    // The ends are met exactly, and times outside the way are held at them.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
    // Content names the curve the way code does.
    EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
}

// The curve name becomes part of the test name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryCurve, EaseTable, ::testing::ValuesIn(kCurves),
                         [](const auto& p) { return std::string(EaseName(p.param.ease)); });

TEST(EaseNames, AnUnknownNameIsNone) {
    // The lookup needs the whole name in its exact case: one letter too many or a lower-case
    // spelling finds nothing.
    EXPECT_EQ(EaseFromName("OutBackk"), std::nullopt);
    EXPECT_EQ(EaseFromName("outback"), std::nullopt);
    EXPECT_EQ(EaseFromName(""), std::nullopt);
}

}  // namespace
}  // namespace platform
