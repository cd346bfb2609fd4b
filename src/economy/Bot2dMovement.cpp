/*
 * Walks an object in the plane toward a target transform, one step a frame, and gives the target a
 * new place on arrival. Update reads the target, refreshes the heading while play is set, then
 * either asks GenerateNewTargetPos for the next point or moves and turns. PointInArea supplies
 * that point by drawing until one lies in the collider. The collision callbacks set play or manage
 * the timer that calls Start1.
 */
#include "economy/Bot2dMovement.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace game {

void Bot2dMovement::OnStart() {
    dir = {0.0f, 1.0f, 0.0f};
    if (trTarget) return;
    // Made at the world origin, so the first target is the origin.
    trTarget = world().CreateObject("Target_[" + name() + "]").transform();
    Start1();
}

void Bot2dMovement::Start1() {
    play = true;
}

void Bot2dMovement::Update() {
    if (!trTarget) return;
    direction = trTarget->position();
    currentPos = transform().position();
    // With play off the last heading is kept, so the object goes on in a straight line instead of
    // stopping.
    if (play) {
        platform::Vector3 to = direction - currentPos;
        to.z = 0.0f;
        dir = to.magnitude() <= 0.00001f ? platform::Vector3{} : to.normalized();
    }
    const float dx = direction.x - currentPos.x, dy = direction.y - currentPos.y;
    if (std::sqrt(dx * dx + dy * dy) < kArrivalDistance) {
        GenerateNewTargetPos();
        return;
    }
    const float dt = world().time().deltaTime();
    transform().SetPosition(currentPos + dir * (moveSpeed * platform::Mathf::Clamp(dt, 0.0f, 1.0f)));
    // The 90 degrees fit a picture that faces up at rotation zero: heading (0, 1) gives 90 - 90 =
    // 0, heading (1, 0) gives 0 - 90 = -90.
    targetAngle = std::atan2(dir.y, dir.x) * platform::Mathf::Rad2Deg - 90.0f;
    transform().SetRotation(platform::Quaternion::Slerp(
        transform().rotation(), platform::Quaternion::Euler({0.0f, 0.0f, targetAngle}), turnSpeed * dt));
}

void Bot2dMovement::GenerateNewTargetPos() {
    if (!areaCollider) {
        world().log().Info("<color=black>NEED set collider  - areaCollider</color>");
        return;
    }
    trTarget->SetPosition(PointInArea(*areaCollider));
}

platform::Vector3 Bot2dMovement::PointInArea(const platform::BoxCollider2D& coll) {
    const platform::Bounds area = coll.bounds();
    const platform::Vector3 c = area.center, e = area.extents;
    auto& random = world().random();
    // The bounds are an axis-aligned box that a rotated collider does not fill, so each draw is
    // tested against the shape itself.
    for (int i = 0; i < kMaxAreaDraws; ++i) {
        const platform::Vector2 p{random.Range(c.x - e.x, c.x + e.x), random.Range(c.y - e.y, c.y + e.y)};
        if (coll.OverlapPoint(p)) {
            reportedEmptyArea_ = false;
            return {p.x, p.y, 0.0f};
        }
    }
    if (!reportedEmptyArea_) {
        reportedEmptyArea_ = true;
        world().log().EngineError(
            "the wander area " + coll.sceneObject().Path() + " of " + sceneObject().Path() +
            " holds no point (is it disabled or empty?); heading for its centre instead");
    }
    return {c.x, c.y, 0.0f};
}

void Bot2dMovement::OnCollisionEnter2D(const platform::Contact2D& /*contact*/) {
    // Drops the repeats left by an earlier exit; play is set here at once instead.
    CancelInvoke();
    play = true;
}

void Bot2dMovement::OnCollisionExit2D(const platform::Contact2D& /*contact*/) {
    InvokeRepeating(&Bot2dMovement::Start1, 2.0f, 5.0f);
}

}  // namespace game
