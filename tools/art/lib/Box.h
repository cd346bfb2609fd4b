#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "Vec2.h"

namespace art {

// An axis-aligned rectangle in world units; empty until a point is added.
struct Box {
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    static Box FromCorners(Vec2 a, Vec2 b) {
        Box box;
        box.Add(a);
        box.Add(b);
        return box;
    }

    bool Empty() const { return left > right || bottom > top; }
    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    Vec2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }

    void Add(Vec2 p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    void Add(const Box& other) {
        if (other.Empty()) return;
        Add(Vec2{other.left, other.bottom});
        Add(Vec2{other.right, other.top});
    }
    Box Grown(double margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
    // Grown outward to the nearest multiple of `step` on every side, so that sizes in pixels are whole.
    Box Snapped(double step) const {
        return {std::floor(left / step + 1e-9) * step, std::floor(bottom / step + 1e-9) * step,
                std::ceil(right / step - 1e-9) * step, std::ceil(top / step - 1e-9) * step};
    }
    bool Contains(const Box& inner) const {
        return inner.left >= left && inner.right <= right && inner.bottom >= bottom && inner.top <= top;
    }
};

}  // namespace art
