#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/physics/ConvexShape.h"

namespace platform {

class Physics2D;
class Rigidbody2D;

// A 2D shape on a scene object that point queries find and that touches other colliders. It
// takes part while it is enabled and its object is active; it follows its object's transform
// (position, rotation about z, scale). Without a Rigidbody2D on its object it is static.
//
// The shape's settings are editor fields; change them at run time through the setters, which
// tell the physics world.
class Collider2D : public ComponentClass<Collider2D, Behaviour> {
  public:
    static void DeclareFields(Fields<Collider2D>& f) {
        f.Add("isTrigger", &Collider2D::isTrigger_);
        f.Add("offset", &Collider2D::offset_);
    }

    // A trigger reports overlaps (OnTriggerEnter2D/Exit2D) and pushes nothing away.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The shape's centre in the object's own frame, before scaling.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The world-space box around the shape (z: the object's); an empty box at the object's
    // position while the collider takes no part.
    Bounds bounds() const;
    // Whether the shape contains the world point (points on the edge count); false while the
    // collider takes no part.
    bool OverlapPoint(Vector2 point) const;
    // The rigid body on the same object, or none.
    Rigidbody2D* attachedRigidbody() const;

    // The shape as convex pieces, in the object's frame scaled by `scale`.
    virtual void AppendConvexPieces(Vector2 scale, std::vector<ConvexShape>& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // Tells the physics world that the shape changed.
    void ShapeChanged();

  private:
    Physics2D* physics() const;

    bool isTrigger_ = false;
    Vector2 offset_;
};

}  // namespace platform
