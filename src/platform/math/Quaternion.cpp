/*
 * Builds rotations from angles, axes or directions, combines and blends them, and turns them back
 * into Euler angles. Products apply the right-hand factor first, and both Euler and eulerAngles
 * depend on that order. Degrees are converted to radians on the way in and back on the way out.
 * Degenerate input, such as a zero quaternion or zero direction, falls back to the identity
 * instead of dividing by zero.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

// The axis may have any length, as it is normalised here. A near-zero axis becomes the zero
// vector, leaving only w = cos(half), which is not a unit quaternion in general.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0.0f) return identity();
    Vector3 x = Vector3::Cross(up, z).normalized();
    // Looking straight along `up`: any sideways axis will do.
    if (x.sqrMagnitude() == 0.0f) x = Vector3::Cross({0.0f, 0.0f, -1.0f}, z).normalized();
    // Reached when `forward` also lies along z, which makes the second cross product vanish too.
    if (x.sqrMagnitude() == 0.0f) x = {1.0f, 0.0f, 0.0f};
    const Vector3 y = Vector3::Cross(z, x);
    // The rotation matrix has the axes as its columns; its quaternion, by the largest diagonal term.
    const float trace = x.x + y.y + z.z;
    // Each branch divides by four times a component known to be large, so s is never below about
    // 2. Looking along -z with +y up gives a trace of -1 and takes the y branch: s = 4 and q = (0,
    // 1, 0, 0), a half turn about y.
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2.0f;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2.0f;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2.0f;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
    const Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
    const Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
    // Read from right to left: z turns first, then x, then y. eulerAngles assumes this same order.
    return qy * qx * qz;
}

// The conjugate over the squared length, so it also inverts quaternions that are not of unit
// length.
Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (n <= 0.0f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n <= 1e-8f) return identity();
    return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter arc.
    if (cosTheta < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near 1 the sine of theta approaches zero and the divisions below lose precision, so a
    // normalised straight blend is used. The threshold corresponds to rotations about 3.6 degrees
    // apart.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sa = std::sin((1.0f - t) * theta) / std::sin(theta);
    const float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 90
    // degrees. Rounding can push it just above 1, where acos would return NaN.
    return 2.0f * std::acos(std::min(d, 1.0f)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix, and expects a unit quaternion. For 90 degrees about z and v =
// (1, 0, 0), v + t * w is (1, 1, 0) and the last cross product adds (-1, 0, 0), giving (0, 1, 0).
Vector3 Quaternion::operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Matrix entries of the rotation R = Ry * Rx * Rz that the angles need.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);

    // m12 is -sin(x); rounding may carry it slightly outside the range asin accepts.
    const float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    const float ax = std::asin(sx);
    float ay = 0.0f;
    float az = 0.0f;
    // Within about 0.26 degrees of x = 90 or -90, cos(x) nearly cancels both atan2 pairs, so only
    // a combined y and z turn can be recovered. Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sx) < 0.99999f) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        ay = std::atan2(-m20, m00);  // gimbal lock: fold the z turn into y
    }
    auto deg = [](float rad) {
        const float d = Mathf::Repeat360(rad * Mathf::Rad2Deg);
        // A tiny negative angle wraps to almost 360; snapping it to 0 keeps an unrotated axis
        // reading as 0.
        return d >= 359.9999f ? 0.0f : d;
    };
    return {deg(ax), deg(ay), deg(az)};
}

}  // namespace platform
