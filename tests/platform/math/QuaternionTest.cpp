#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "support/Expect.h"

namespace platform::testing {
namespace {

TEST(QuaternionTest, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUp) {
    for (Vector3 d : {Vector3{0, 0, 1}, Vector3{1, 0, 0}, Vector3{-1, 0, 0}, Vector3{1, 1, 0},
                      Vector3{-2, 0.5f, 0}, Vector3{0, 0, -1}, Vector3{0.3f, -0.8f, 0.5f}}) {
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3{0, 0, 1}, d.normalized());
        // The turned up axis stays in the plane of the direction and the world's up.
        EXPECT_NEAR(Vector3::Dot(q * Vector3{1, 0, 0}, {0, 1, 0}), 0.0f, 1e-5f);
    }
}

TEST(QuaternionTest, LookRotationInTheBoardPlanePitchesByTheSlope) {
    // Looking along a line of the z = 0 plane: the pitch is minus the line's slope angle.
    struct Case {
        Vector3 direction;
        float pitch;
    };
    for (const Case& c : {Case{{1, 1, 0}, 315.0f}, Case{{-1, 1, 0}, 315.0f}, Case{{1, -1, 0}, 45.0f},
                          Case{{1, 0, 0}, 0.0f}}) {
        EXPECT_NEAR(Quaternion::LookRotation(c.direction).eulerAngles().x, c.pitch, 1e-3f);
    }
}

TEST(QuaternionTest, LookRotationOfNothingOrStraightUpIsStillARotation) {
    EXPECT_EQ(Quaternion::LookRotation({0, 0, 0}), Quaternion::identity());
    ExpectNear(Quaternion::LookRotation({0, 1, 0}) * Vector3{0, 0, 1}, {0, 1, 0});
}

}  // namespace
}  // namespace platform::testing
