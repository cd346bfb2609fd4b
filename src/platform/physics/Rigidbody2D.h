#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/math/Vector2.h"

namespace platform {

class Physics2D;

// How a rigid body moves: pushed by forces and contacts, only by its velocity, or not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
constexpr auto EnumMembers(RigidbodyType2D) {
    return std::to_array<EnumMember<RigidbodyType2D>>({{"Dynamic", RigidbodyType2D::Dynamic},
                                                       {"Kinematic", RigidbodyType2D::Kinematic},
                                                       {"Static", RigidbodyType2D::Static}});
}

// Makes the colliders of its object one moving body. The physics step moves the object; moving
// its transform by hand places the body there. Contacts need a dynamic body on one side.
class Rigidbody2D final : public ComponentClass<Rigidbody2D, Component> {
  public:
    static void DeclareFields(Fields<Rigidbody2D>& f) {
        f.Add("bodyType", &Rigidbody2D::bodyType_);
        f.Add("gravityScale", &Rigidbody2D::gravityScale_);
        f.Add("freezeRotation", &Rigidbody2D::freezeRotation_);
    }

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);

    // World units per second, and degrees per second about z.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics2D;
    Physics2D* physics() const;
    void Changed();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    // The motion while there is no body in the physics world (kept for when there is one).
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;
};

}  // namespace platform
