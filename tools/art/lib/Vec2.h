/*
 * Plain value arithmetic for 2D points and directions, with angles in degrees.
 */
#pragma once

#include <cmath>

namespace art {

// A point or direction in world units (y up).
struct Vec2 {
    double x = 0;
    double y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(double s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;

    double Length() const { return std::hypot(x, y); }
    Vec2 Normalised() const {
        const double len = Length();
        // A zero vector stays zero, which avoids a division by zero but means the result is not
        // always of length 1.
        return len > 0 ? Vec2{x / len, y / len} : Vec2{};
    }
    // The direction turned a quarter turn anticlockwise.
    Vec2 Perpendicular() const { return {-y, x}; }
    Vec2 Mirrored() const { return {-x, y}; }
};

inline double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies anticlockwise of a: {1, 0} and {0, 1} give 1.
inline double Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// t is not clamped, so values outside 0 to 1 run on past the ends.
inline Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return a + (b - a) * t;
}
// Measured anticlockwise from the x axis: 90 degrees gives {0, length}, up to rounding.
inline Vec2 FromAngle(double degrees, double length = 1) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    return {std::cos(radians) * length, std::sin(radians) * length};
}

}  // namespace art
