/*
 * Turns the box's size and offset into one scaled convex polygon, and reports size changes to the
 * physics world.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

namespace platform {

void BoxCollider2D::SetSize(Vector2 size) {
    if (size_ == size) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::AppendConvexPieces(Vector2 scale, std::vector<ConvexShape>& out) const {
    const Vector2 c{offset().x * scale.x, offset().y * scale.y};
    // Absolute values keep the corners anticlockwise under a mirroring scale: size 2 at scale -3
    // gives a half width of 3.
    const float hx = std::fabs(size_.x * scale.x) * 0.5f;
    const float hy = std::fabs(size_.y * scale.y) * 0.5f;
    out.push_back(ConvexShape::Polygon(
        {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}}));
}

}  // namespace platform
