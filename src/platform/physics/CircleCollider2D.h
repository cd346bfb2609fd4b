#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A circle of `radius` around `offset`. Under an uneven scale it stays round, sized by the larger
// of the two scale factors.
class CircleCollider2D final : public ComponentClass<CircleCollider2D, Collider2D> {
  public:
    static void DeclareFields(Fields<CircleCollider2D>& f) { f.Add("radius", &CircleCollider2D::radius_); }

    float radius() const { return radius_; }
    void SetRadius(float radius);

    void AppendConvexPieces(Vector2 scale, std::vector<ConvexShape>& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace platform
