#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace platform {

// One convex piece of a collider's shape, in its object's frame with the object's scale applied:
// a circle, or a polygon of at most kMaxPoints points in counter-clockwise order.
struct ConvexShape {
    static constexpr std::size_t kMaxPoints = 8;

    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vector2 center;  // circles
    float radius = 0.0f;
    std::vector<Vector2> points;  // polygons

    static ConvexShape Circle(Vector2 center, float radius) { return {Kind::Circle, center, radius, {}}; }
    static ConvexShape Polygon(std::vector<Vector2> points) {
        return {Kind::Polygon, {}, 0.0f, std::move(points)};
    }
};

}  // namespace platform
