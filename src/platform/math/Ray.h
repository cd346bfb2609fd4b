#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// A half-line in space: from an origin along a direction (kept as given; casts normalise it).
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction.normalized() * distance; }
};

}  // namespace platform
