#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

// A polygon through `points` (in the object's frame, around `offset`), convex or not, in either
// winding. Points that make the outline cross itself leave part of it out, with an error line.
class PolygonCollider2D final : public ComponentClass<PolygonCollider2D, Collider2D> {
  public:
    static void DeclareFields(Fields<PolygonCollider2D>& f) { f.Add("points", &PolygonCollider2D::points_); }

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

    void AppendConvexPieces(Vector2 scale, std::vector<ConvexShape>& out) const override;

  private:
    const std::vector<std::vector<Vector2>>& Pieces() const;

    std::vector<Vector2> points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The outline cut into convex pieces, made again when the points change.
    mutable std::vector<std::vector<Vector2>> pieces_;
    mutable std::vector<Vector2> piecesOf_;
    mutable bool cut_ = false;
};

}  // namespace platform
