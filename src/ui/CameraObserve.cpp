#include "ui/CameraObserve.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiSystem.h"

namespace game {

using platform::Vector2;
using platform::Vector3;

void CameraObserve::EnableDisable(bool _enable) {
    SetEnabled(_enable);
    if (_enable) _beginPressViewportPos.reset();
}

CameraObserve& CameraObserve::SetTarget(platform::Transform* _target, float _speed) {
    target = _target;
    speedScriptMove = _speed;
    isCameraInMoveByScript = true;
    return *this;
}

CameraObserve& CameraObserve::SetScriptMoveDelta(float _x, float _y) {
    scriptDeltaX = _x;
    scriptDeltaY = _y;
    return *this;
}

void CameraObserve::OnStart() {
    _camera = GetComponent<platform::Camera>();
    if (!_camera) {
        world().log().EngineError("CameraObserve on " + sceneObject().Path() +
                                  " needs a Camera on the same object; it stays off");
        SetEnabled(false);
        return;
    }
    CalculateBorders();
    TrackPress();
}

// The camera's centre may range over the picture less half the view and the margin on each side.
// Without a picture the borders hold the camera where it is.
void CameraObserve::CalculateBorders() {
    platform::SpriteRenderer* picture = Borders.Get();
    if (picture == nullptr) {
        if (!_missingBordersReported) {
            world().log().EngineError("CameraObserve on " + sceneObject().Path() +
                                      " has no Borders picture; the camera is held where it is");
            _missingBordersReported = true;
        }
        _minBorders = _maxBorders = transform().position().xy();
        return;
    }
    _bordersVersion = picture->transform().worldVersion();
    const platform::Bounds bounds = picture->bounds();
    const Vector2 half{_camera->aspect() * _camera->orthographicSize, _camera->orthographicSize};
    _minBorders = {bounds.min().x + half.x + LeftOffset, bounds.min().y + half.y + DownOffset};
    _maxBorders = {bounds.max().x - half.x - RightOffset, bounds.max().y - half.y - UpOffset};
}

void CameraObserve::LateUpdate() {
    if (platform::SpriteRenderer* picture = Borders.Get();
        picture != nullptr && picture->transform().worldVersion() != _bordersVersion) {
        CalculateBorders();
    }
    if (!world().input().GetMouseButton(platform::Input::kPrimaryButton)) {
        if (_beginPressViewportPos) {
            Release();
        } else if (UseInertia && _acceleration > kGlideStopSpeed) {
            Glide();
        }
    } else if (!PointerOverUi()) {
        if (_beginPressViewportPos) {
            if (Vector2::Distance(PointerWorld(), _beginPressWordPos) > kPanThreshold) {
                IsScrollingNow = true;
                PanStep();
            }
        } else {
            isCameraInMoveByScript = false;  // a touch takes the camera back from a script
            TrackPress();
        }
    }
    if (isCameraInMoveByScript && target) MoveByScript();
}

void CameraObserve::TrackPress() {
    _beginPressViewportPos = PointerViewport();
    _beginPressWordPos = PointerWorld();
    _timeStartSwipe = world().time().time();
}

// The end of a press: the last pan step, then a glide when the finger flicked far and fast enough.
void CameraObserve::Release() {
    PanStep();
    const Vector2 moved = PointerViewport() - *_beginPressViewportPos;
    const float length = moved.magnitude();
    const auto elapsed = static_cast<float>(world().time().time() - _timeStartSwipe);
    _acceleration = length < kFlickMinLength || elapsed > kFlickMaxSeconds ? 0.0f : length / elapsed * 2.0f;
    _swipeDirection = length > 0.00001f ? -moved / length : Vector2::zero();
    _beginPressViewportPos.reset();
    IsScrollingNow = false;
}

void CameraObserve::Glide() {
    MoveCamera(_swipeDirection * (_acceleration * world().time().deltaTime()));
    _acceleration *= InertiaReduse;
}

void CameraObserve::MoveByScript() {
    const Vector3 from = transform().position();
    const Vector3 goal{ClampX(target->position().x + scriptDeltaX),
                       onlyXScroll ? from.y : ClampY(target->position().y + scriptDeltaY), kCameraZ};
    const float share = std::clamp(world().time().deltaTime() * speedScriptMove, 0.0f, 1.0f);
    transform().SetPosition(Vector3::Lerp(from, goal, share));
}

// Moves the camera by exactly the finger's displacement in the world, so that the point grabbed
// at the press stays under the finger.
void CameraObserve::PanStep() {
    _swipeWord = _beginPressWordPos - PointerWorld();
    MoveCamera(_swipeWord);
}

void CameraObserve::MoveCamera(Vector2 step) {
    const Vector3 at = transform().position();
    transform().SetPosition({ClampX(at.x + step.x), onlyXScroll ? at.y : ClampY(at.y + step.y), kCameraZ});
}

// The lower border is tested first, so a picture narrower than the view holds the camera at it.
float CameraObserve::ClampX(float x) const {
    if (x < _minBorders.x) return _minBorders.x;
    return x > _maxBorders.x ? _maxBorders.x : x;
}

float CameraObserve::ClampY(float y) const {
    if (y < _minBorders.y) return _minBorders.y;
    return y > _maxBorders.y ? _maxBorders.y : y;
}

Vector2 CameraObserve::PointerWorld() const {
    return _camera->ScreenToWorldPoint(world().input().mousePosition()).xy();
}

Vector2 CameraObserve::PointerViewport() const {
    return _camera->ScreenToViewportPoint(world().input().mousePosition()).xy();
}

bool CameraObserve::PointerOverUi() const {
    auto* ui = world().TryGetService<platform::UiSystem>();
    return ui != nullptr && !ui->RaycastAll(world().input().mousePosition().xy()).empty();
}

}  // namespace game
