#pragma once

#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

// An affine transform stored row-major as three rows of four; the last row is always (0, 0, 0, 1).
struct Matrix4x4 {
    std::array<float, 12> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    float at(int row, int col) const { return m[Index(row, col)]; }
    float& at(int row, int col) { return m[Index(row, col)]; }
    static constexpr std::size_t Index(int row, int col) {
        return static_cast<std::size_t>(row) * 4 + static_cast<std::size_t>(col);
    }

    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
    Matrix4x4 operator*(const Matrix4x4& o) const;
};

}  // namespace platform
