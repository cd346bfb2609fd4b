/*
 * Builds, applies, combines and inverts affine transforms, with rotation and scale in columns 0 to
 * 2 and the translation in column 3.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

namespace platform {

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    // Most objects are not turned: the general form gives exactly this for the identity.
    if (q == Quaternion::identity()) {
        Matrix4x4 t;
        t.m = {s.x, 0 * s.y, 0 * s.z, p.x, 0 * s.x, s.y, 0 * s.z, p.y, 0 * s.x, 0 * s.y, s.z, p.z};
        return t;
    }
    // A quaternion whose length is not 1 would otherwise add a scale of its own.
    const Quaternion r = q.normalized();
    const float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    const float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    const float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    Matrix4x4 t;
    t.m = {(1 - 2 * (yy + zz)) * s.x, 2 * (xy - wz) * s.y,       2 * (xz + wy) * s.z,       p.x,
           2 * (xy + wz) * s.x,       (1 - 2 * (xx + zz)) * s.y, 2 * (yz - wx) * s.z,       p.y,
           2 * (xz - wy) * s.x,       2 * (yz + wx) * s.y,       (1 - 2 * (xx + yy)) * s.z, p.z};
    return t;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

// Leaves out column 3, so directions and offsets are turned and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[4] * v.x + m[5] * v.y + m[6] * v.z,
            m[8] * v.x + m[9] * v.y + m[10] * v.z};
}

// The product applies `o` first, then this matrix.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = at(i, 0) * o.at(0, j) + at(i, 1) * o.at(1, j) + at(i, 2) * o.at(2, j);
            // The implied last row of `o` is 1 only in column 3, so only there does this matrix's
            // translation come in.
            if (j == 3) v += at(i, 3);
            r.at(i, j) = v;
        }
    }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    const float a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], i = m[10];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    if (std::fabs(det) < 1e-12f) return identity();  // a zero scale has no inverse; keep callers finite
    const float k = 1.0f / det;
    Matrix4x4 r;
    r.m = {(e * i - f * h) * k, (c * h - b * i) * k, (b * f - c * e) * k, 0,
           (f * g - d * i) * k, (a * i - c * g) * k, (c * d - a * f) * k, 0,
           (d * h - e * g) * k, (b * g - a * h) * k, (a * e - b * d) * k, 0};
    // From p = A x + t follows x = A⁻¹ p − A⁻¹ t. Scale 2 with translation 6 inverts to scale 0.5
    // with translation −3.
    const Vector3 t = r.MultiplyVector({m[3], m[7], m[11]});
    r.m[3] = -t.x;
    r.m[7] = -t.y;
    r.m[11] = -t.z;
    return r;
}

}  // namespace platform
