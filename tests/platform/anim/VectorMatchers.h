/*
 * Lets tests compare vectors by distance and print their components.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/math/Vector3.h"

namespace platform {

// Failing checks show vectors as numbers.
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

namespace testing {

MATCHER_P(NearVector, expected, "is within 1e-4 of " + ::testing::PrintToString(expected)) {
    return Vector3::Distance(arg, expected) < 1e-4f;
}

// Taking a Vector3 allows braced values such as Near({4, 1, 0}), which the matcher's own template
// parameter could not deduce.
inline ::testing::Matcher<Vector3> Near(Vector3 expected) {
    return NearVector(expected);
}

}  // namespace testing
}  // namespace platform
