/*
 * Connects a collider to the world's Physics2D service: enabling attaches it, disabling detaches
 * it, and setters ask for a reshape when a value really changes. Queries are passed to the same
 * service, which is looked up on each call and may be absent.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {

Physics2D* Collider2D::physics() const {
    return world().TryGetService<Physics2D>();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    // An unchanged value returns early, which spares the physics world a needless reshape.
    if (offset_ == offset) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (Physics2D* p = physics()) p->Reshape(*this);
}

Bounds Collider2D::bounds() const {
    Physics2D* p = physics();
    // Without a physics service the result is a zero-size box at the object's position.
    return p != nullptr ? p->BoundsOf(*this) : Bounds(transform().position(), Vector3::zero());
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    Physics2D* p = physics();
    return p != nullptr && p->Contains(*this, point);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
    if (Physics2D* p = physics()) p->Attach(*this);
}

void Collider2D::OnDisable() {
    if (Physics2D* p = physics()) p->Detach(*this);
}

}  // namespace platform
