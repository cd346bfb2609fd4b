/*
 * Passes a body's settings and motion on to the Physics2D service of its world, which is looked up
 * at each use and may be absent. Setters store the value here and then tell the service.
 * Velocities are read back from the service when there is one, and from the fields otherwise.
 * Enabling attaches the body and disabling detaches it.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"

namespace platform {

Physics2D* Rigidbody2D::physics() const {
    return world().TryGetService<Physics2D>();
}

void Rigidbody2D::Changed() {
    if (Physics2D* p = physics()) p->RigidbodyChanged(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (gravityScale_ == scale) return;
    gravityScale_ = scale;
    Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    Changed();
}

Vector2 Rigidbody2D::velocity() const {
    Physics2D* p = physics();
    return p != nullptr ? p->VelocityOf(*this) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // The stored spin may be older than the one the service reports, so it is refreshed before
    // ApplyMotion is handed this object.
    angularVelocity_ = angularVelocity();
    velocity_ = velocity;
    if (Physics2D* p = physics()) p->ApplyMotion(*this);
}

float Rigidbody2D::angularVelocity() const {
    Physics2D* p = physics();
    return p != nullptr ? p->AngularVelocityOf(*this) : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    velocity_ = velocity();
    angularVelocity_ = degreesPerSecond;
    if (Physics2D* p = physics()) p->ApplyMotion(*this);
}

void Rigidbody2D::OnEnable() {
    if (Physics2D* p = physics()) p->Attach(*this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2D* p = physics()) p->Detach(*this);
}

}  // namespace platform
