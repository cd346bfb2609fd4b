/*
 * Setters store the goal and return the camera for chaining; LateUpdate does the work. Each frame
 * it picks the fixed point or the followed object plus offset, moves and zooms one step, then
 * measures what is left and raises an event when a flag flips. The order matters, as the flags are
 * read from the place and size just reached.
 */
#include "ui/CameraController.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace game {

using platform::Transform;
using platform::Vector2;
using platform::Vector3;

void CameraController::Awake() {
    instance = this;
    curCamera = GetComponent<platform::Camera>();
    // Starting from the camera's own size means no zoom happens until SetScale asks for one.
    if (curCamera) targetScale = curCamera->orthographicSize;
    world().log().Info(kAwakeLine);
}

// During a follow the point is stored but not used, and StopFollow overwrites it.
CameraController& CameraController::SetTarget(float _x, float _y) {
    posTarget = {_x, _y};
    return *this;
}

CameraController& CameraController::SetTarget(Vector2 _vec) {
    posTarget = _vec;
    return *this;
}

CameraController& CameraController::SetTarget(const Transform& _tr) {
    posTarget = _tr.position().xy();
    return *this;
}

CameraController& CameraController::SetTarget(const Transform& _tr, float _deltaY) {
    const Vector3 p = _tr.position();
    posTarget = {p.x, p.y + _deltaY};
    return *this;
}

CameraController& CameraController::SetTarget(const std::string& _targetName) {
    if (platform::SceneObject* target = world().FindObject(_targetName)) {
        posTarget = target->transform().position().xy();
    } else {
        // The earlier target stays in force.
        world().log().Error(kNoTargetLine + _targetName);
    }
    return *this;
}

CameraController& CameraController::SetScale(float _sc) {
    targetScale = _sc;
    return *this;
}

CameraController& CameraController::AllowMove(bool _allowed) {
    // Disallowing mid-move freezes the flags too, so no finish event comes until movement is
    // allowed again.
    moveAllowed = _allowed;
    return *this;
}

CameraController& CameraController::SetSpeedMove(float _speed) {
    speedMove = _speed;
    return *this;
}

CameraController& CameraController::SetSpeedScale(float _speed) {
    speedScale = _speed;
    return *this;
}

CameraController& CameraController::SetFollow(Transform& _tr) {
    Follow(_tr, {});
    return *this;
}

CameraController& CameraController::SetFollow(const std::string& _tr) {
    if (platform::SceneObject* target = world().FindObject(_tr)) {
        Follow(target->transform(), {});
    } else {
        world().log().Error(kNoFollowLine);
    }
    return *this;
}

CameraController& CameraController::SetFollow(Transform& _tr, float _deltaY) {
    Follow(_tr, {0, _deltaY});
    return *this;
}

CameraController& CameraController::SetFollow(Transform& _tr, Vector2 _delta) {
    Follow(_tr, _delta);
    return *this;
}

// Each SetFollow replaces the offset, so SetDelta has an effect only when called after it.
void CameraController::Follow(Transform& tr, Vector2 delta) {
    deltaFollow = delta;
    trFollowFarget = &tr;
    needFollow = true;
}

// The offset is dropped: a camera resting at (3, 3) over an object at (3, 1) with offset (0, 2)
// moves down to (3, 1). If the object is already gone, LateUpdate ends the follow instead.
void CameraController::StopFollow() {
    if (!needFollow || !trFollowFarget) return;
    posTarget = trFollowFarget->position().xy();
    needFollow = false;
}

CameraController& CameraController::SetDelta(Vector2 _delta) {
    deltaFollow = _delta;
    return *this;
}

CameraController& CameraController::SetCameraMovementType(CameraMovementType _CameraMovementType) {
    currentCameraMovementType = _CameraMovementType;
    return *this;
}

void CameraController::LateUpdate() {
    if (!moveAllowed || !curCamera) return;
    // A followed object that is gone ends the follow: the camera stays where it is, at the size it
    // has now, and arrives.
    if (needFollow && !trFollowFarget) {
        needFollow = false;
        posTarget = transform().position().xy();
        targetScale = curCamera->orthographicSize;
    }
    const Vector2 followed = needFollow ? trFollowFarget->position().xy() : posTarget;
    MoveAndZoom(needFollow ? followed + deltaFollow : posTarget);
    // While following, arrival is measured to the object itself, not to the offset point.
    UpdateMoveFlag(followed);
    UpdateScaleFlag();
}

void CameraController::MoveAndZoom(Vector2 goal2) {
    Transform& tr = transform();
    platform::Camera& camera = *curCamera;
    // The goal carries a fixed depth, so the camera's z is drawn to it along with x and y.
    const Vector3 goal{goal2.x, goal2.y, kCameraDepth};
    const float dt = world().time().deltaTime();
    if (currentCameraMovementType == CameraMovementType::lerp) {
        // Covers a share of the remaining distance, so the camera slows as it nears: at speed 1
        // and a 0.02 s frame, 10 units away gives a step of 0.2. The clamp keeps a long frame from
        // overshooting.
        tr.SetPosition(Vector3::Lerp(tr.position(), goal, platform::Mathf::Clamp01(dt * speedMove)));
        camera.orthographicSize = platform::Mathf::Lerp(camera.orthographicSize, targetScale,
                                                        platform::Mathf::Clamp01(dt * speedScale));
    } else {
        // A constant rate that stops at the goal: speed 2 over 0.02 s moves at most 0.04 units.
        tr.SetPosition(Vector3::MoveTowards(tr.position(), goal, dt * speedMove));
        camera.orthographicSize =
            platform::Mathf::MoveTowards(camera.orthographicSize, targetScale, dt * speedScale);
    }
}

void CameraController::UpdateMoveFlag(Vector2 point) {
    const bool was = isInMoveNow;
    const Vector3 p = transform().position();
    // Depth is left out. A distance of exactly 0.1 still counts as moving here, while the same gap
    // in size counts as arrived.
    isInMoveNow = std::hypot(p.x - point.x, p.y - point.y) >= kArrivedWithin;
    // Events mark changes only: a new target closer than 0.1 to a resting camera raises none. The
    // flag is set before the event, so handlers read the new state.
    if (isInMoveNow == was) return;
    (isInMoveNow ? OnMoveStarted : OnMoveFinished).Raise();
}

void CameraController::UpdateScaleFlag() {
    const bool was = isInScaleNow;
    isInScaleNow = std::fabs(targetScale - curCamera->orthographicSize) > kArrivedWithin;
    if (isInScaleNow == was) return;
    (isInScaleNow ? OnScaleStarted : OnScaleFinished).Raise();
}

}  // namespace game
