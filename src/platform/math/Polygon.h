#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace platform::Polygon {

// The area of a closed outline: positive when its points run anticlockwise, negative clockwise.
inline float SignedArea(const std::vector<Vector2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

}  // namespace platform::Polygon
