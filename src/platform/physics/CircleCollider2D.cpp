/*
 * Turns the radius and offset into one scaled circle, and reports radius changes to the physics
 * world.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CircleCollider2D::SetRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::AppendConvexPieces(Vector2 scale, std::vector<ConvexShape>& out) const {
    // Radius 0.5 under scale (2, -3) becomes 1.5; the sign affects only the offset.
    const float r = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.push_back(ConvexShape::Circle({offset().x * scale.x, offset().y * scale.y}, r));
}

}  // namespace platform
