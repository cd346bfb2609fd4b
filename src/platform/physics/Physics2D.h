#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/World.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

class Collider2D;
class Rigidbody2D;

struct Physics2DSettings {
    Vector2 gravity{0.0f, -9.81f};
    float maxStepSeconds = 1.0f / 60.0f;  // a frame is simulated in equal steps no longer than this
    int maxStepsPerFrame = 8;             // beyond it the steps grow instead
    int velocityIterations = 8;
    int positionIterations = 3;

    static Physics2DSettings Default() { return {}; }
};

// The 2D physics world (Box2D underneath): every enabled collider of an active object, its point
// queries and casts, and the step that moves rigid bodies and reports contacts. Transforms are
// read into it before every query and every step, so queries always see where objects are now.
//
// Queries list their hits nearest the camera first (lowest z), and colliders at the same depth in
// the order they joined the physics world. Triggers are found like any other collider.
//
// Contacts: the begin and the end of a touch between two colliders each reach the behaviours of
// both objects once (OnCollisionEnter2D/Exit2D, or OnTriggerEnter2D/Exit2D when either collider
// is a trigger), after the step, so a callback may destroy or deactivate objects freely. A
// collider that is disabled or destroyed while touching ends its touches at once; those ends are
// delivered with the frame's other contacts.
class Physics2D final : public WorldService {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Joins the frame (the physics step), sends pointer presses to the collider under the pointer,
    // and makes the collider classes known to scene files.
    explicit Physics2D(World& world, Physics2DSettings settings = Physics2DSettings::Default());
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The queries below find nothing in a frame whose pointer release was canceled
    // (Input::pointerCanceled), so that such a release lands outside every target.

    // The first collider containing the world point, or none.
    Collider2D* OverlapPoint(Vector2 point);
    // Every collider containing the world point.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    // The colliders along a cast from `origin`: first those containing it (distance 0), then the
    // ones the cast enters, nearest first. A zero direction makes it a point query.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction = Vector2::zero(),
                                         float distance = kInfinity);
    // The nearest collider a ray in space meets, each collider lying flat in the plane of its
    // object's z. A camera's ray through a screen point meets what a point query at the world
    // point finds first, among the colliders in front of the camera.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);

    // Reads the transforms that changed into the physics world (queries and steps do it themselves).
    void SyncTransforms();
    // Advances the simulation and delivers the contacts that began and ended (the frame does
    // this in its physics phase with the frame time).
    void Simulate(float seconds);

    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);
    // Colliders taking part now.
    std::size_t colliderCount() const;

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    bool PointerCanceled() const;

    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void Reshape(Collider2D& collider);
    Bounds BoundsOf(const Collider2D& collider);
    bool Contains(const Collider2D& collider, Vector2 point);

    void Attach(Rigidbody2D& body);
    void Detach(Rigidbody2D& body);
    void RigidbodyChanged(Rigidbody2D& body);
    void ApplyMotion(Rigidbody2D& body);
    Vector2 VelocityOf(const Rigidbody2D& body);
    float AngularVelocityOf(const Rigidbody2D& body);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
