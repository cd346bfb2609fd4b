#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A rectangle, axis-aligned in its object's frame, of `size` around `offset`.
class BoxCollider2D final : public ComponentClass<BoxCollider2D, Collider2D> {
  public:
    static void DeclareFields(Fields<BoxCollider2D>& f) { f.Add("size", &BoxCollider2D::size_); }

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

    void AppendConvexPieces(Vector2 scale, std::vector<ConvexShape>& out) const override;

  private:
    Vector2 size_ = Vector2::one();
};

}  // namespace platform
