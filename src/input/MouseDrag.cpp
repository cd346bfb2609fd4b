/*
 * Moves an object with the pointer, keeping its state in isDrag, isBack and isStay. A press on the
 * object, or a sideways swipe when onlyHorizontalStart is set, leads to DoOnMouseDown, which
 * claims the shared curSelected. Update then drags while the button is held and calls DoOnMouseUp
 * on release. Unless isStay is set by then, StepHome carries the object back to its marker, one
 * step per update.
 */
#include "input/MouseDrag.h"

#include <algorithm>

#include "input/MouseAllowedZoneItem.h"
#include "input/Swipe.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace game {

using platform::Vector2;
using platform::Vector3;

void MouseDrag::OnEnable() {
    // OnDisable leaves this flag as it was, so a drag cut short by disabling is dropped here and
    // does not resume.
    isDrag = false;
    Subscribe(Swipe::OnSwipeRight, this, &MouseDrag::Swipe_OnSwipeRight);
    Subscribe(Swipe::OnSwipeLeft, this, &MouseDrag::Swipe_OnSwipeLeft);
    Subscribe(Swipe::OnSwipeDown, this, &MouseDrag::Swipe_OnSwipeDown);
    Subscribe(Swipe::OnSwipeUp, this, &MouseDrag::Swipe_OnSwipeUp);
}

void MouseDrag::OnDisable() {
    curSelected = nullptr;
}

void MouseDrag::Update() {
    const platform::Input& input = world().input();
    constexpr int kPointer = platform::Input::kPrimaryButton;
    if (input.GetMouseButtonDown(kPointer) && isDragEnabled && !onlyHorizontalStart && IsHitMe() &&
        IsInAllowedZone()) {
        DoOnMouseDown();
    }
    // The checks run in the order down, held, up, so a press and release reported in one frame
    // still start and end the drag.
    if (input.GetMouseButton(kPointer) && isDrag) DoOnMouseDrag();
    if (input.GetMouseButtonUp(kPointer) && isDrag) DoOnMouseUp(true);
    if (isBack) StepHome();
    if (isStay) OnSStay.Raise(*this);
}

Vector3 MouseDrag::PointerWorldPoint() const {
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr) {
        world().log().EngineError("MouseDrag on " + sceneObject().Path() +
                                  " needs a main camera to place the pointer; tag a camera \"MainCamera\"");
        return {};
    }
    return camera->ScreenToWorldPoint(world().input().mousePosition());
}

bool MouseDrag::IsHitMe() const {
    auto& physics = world().GetService<platform::Physics2D>();
    const Vector2 w = PointerWorldPoint().xy();
    // With this flag the object is picked only if it owns the one collider OverlapPoint returns;
    // without it, being anywhere among the colliders under the pointer is enough.
    if (isCastOnlyUpperCollider) {
        const platform::Collider2D* first = physics.OverlapPoint(w);
        return first != nullptr && first->GetComponent<MouseDrag>() == this;
    }
    const auto hits = physics.OverlapPointAll(w);
    return std::any_of(hits.begin(), hits.end(),
                       [&](const platform::Collider2D* c) { return &c->sceneObject() == &sceneObject(); });
}

bool MouseDrag::IsInAllowedZone() const {
    if (!isUseAllowedZone) return true;
    const auto hits = world().GetService<platform::Physics2D>().OverlapPointAll(PointerWorldPoint().xy());
    return std::any_of(hits.begin(), hits.end(), [](const platform::Collider2D* c) {
        return c->GetComponent<MouseAllowedZoneItem>() != nullptr;
    });
}

void MouseDrag::DoOnMouseDown() {
    // Both events go out before the claim is checked, so listeners also hear a press on an object
    // that does not get the drag.
    OnSTouchDown.Raise(*this);
    OnTouchDown.Raise(*this);
    if (curSelected) return;  // another object holds the drag
    curSelected = this;
    isDrag = true;
    const Vector3 w = PointerWorldPoint();
    const Vector3 p = transform().position();
    // The offset at the grab: pointer (2, 1) and object (3, 1) give (1, 0). Starting from it keeps
    // the object from jumping to dragDelta at once.
    _updateDelta = {p.x - w.x, p.y - w.y};
}

void MouseDrag::DoOnMouseDrag() {
    if (!isDragEnabled) return;
    isBack = false;
    _backLerp = 0.0f;
    const Vector3 w = PointerWorldPoint();
    _worldMousePos = w;
    // Share of the way the offset moves towards dragDelta in this frame. At 0.02 s it is 0.2, so
    // an offset of (1, 0) becomes (0.6, 0) with the default dragDelta; the clamp stops frames
    // longer than 0.1 s from overshooting.
    const float t = platform::Mathf::Clamp01(world().time().deltaTime() * 10.0f);
    _updateDelta = _updateDelta + (dragDelta - _updateDelta) * t;
    transform().SetPosition({w.x + _updateDelta.x, w.y + _updateDelta.y, 0.0f});
    isDrag = true;
    OnSTouchDrag.Raise(*this);
    OnTouchDrag.Raise(*this);
}

void MouseDrag::DoOnMouseUp(bool isUseMouseUpEvents) {
    // Cast at the object's own position, not at the pointer, since the two stand apart by the drag
    // offset.
    const Hits hits = world().GetService<platform::Physics2D>().RaycastAll(transform().position().xy());
    if (isUseMouseUpEvents) {
        OnSTouchUp.Raise(*this, hits);
        OnTouchUp.Raise(*this, hits);
    }
    isDrag = false;
    // Read after the listeners: one that accepted the drop has set isStay by now.
    if (!isStay) isBack = true;
    curSelected = nullptr;
}

void MouseDrag::StepHome() {
    const platform::Transform* home = defPosition.Get();
    if (home == nullptr) {  // the marker went with its parent; there is nowhere to go back to
        isBack = false;
        return;
    }
    // The blend starts from the current position, not from the drop point, so the share of the
    // remaining way grows each step. From 0, two frames of 0.06 s take 0.1 and then 0.2 of what is
    // left, leaving 0.72 of the distance; at 1 the rest is covered.
    _backLerp += world().time().deltaTime() / kBackSeconds;
    const float t = platform::Mathf::Clamp01(_backLerp);
    const Vector3 h = home->position();
    const Vector3 p = transform().position();
    const Vector3 next{p.x + (h.x - p.x) * t, p.y + (h.y - p.y) * t, 0.0f};
    transform().SetPosition(next);
    if (Vector2::Distance(next.xy(), h.xy()) < kHomeDistance) {
        // Arrived: settle on the marker itself, not a hair beside it.
        transform().SetPosition({h.x, h.y, 0.0f});
        // Cleared before the events, so a listener that calls SetBack(true) is not overruled.
        isBack = false;
        OnSReturnedBack.Raise(*this);
        OnReturnedBack.Raise(*this);
    }
}

// Creates the home marker if there is none, otherwise moves the existing one to where the object
// is now.
MouseDrag& MouseDrag::StoreAgainDefaultPosition() {
    if (!defPosition) {
        platform::SceneObject& marker = sceneObject().scene().CreateObject("_DefPos_[" + name() + "]");
        defPosition = marker.transform();
    }
    platform::Transform& marker = *defPosition;
    if (platform::Transform* parent = transform().parent()) {
        // The local values copied below are relative to this parent, so the marker is attached
        // first. Sharing the parent also makes home move along with it.
        marker.SetParent(parent, false);
        marker.SetLocalPosition(transform().localPosition());
        marker.SetLocalScale(transform().localScale());
    } else {
        marker.SetPosition(transform().position());
    }
    return *this;
}

// Switching off goes through DoOnMouseUp even when no drag is running, so an object without isStay
// sets out for home. The flag only decides whether the drop listeners hear of it.
MouseDrag& MouseDrag::SetEnableDisableDrag(bool _enabled, bool isUseMouseUpEvents) {
    isDragEnabled = _enabled;
    if (!_enabled) DoOnMouseUp(isUseMouseUpEvents);
    OnEnableDisableDrag.Raise(*this, _enabled);
    return *this;
}

// A new drag does not clear isStay. SetStay(false) alone does not start the way home either; that
// takes SetBack(true) or a release.
MouseDrag& MouseDrag::SetStay(bool _stay) {
    isStay = _stay;
    if (_stay) isBack = false;
    return *this;
}

MouseDrag& MouseDrag::SetBack(bool _isBack) {
    isBack = _isBack;
    return *this;
}

void MouseDrag::Swipe_OnSwipeRight() {
    StartFromSwipe();
}

void MouseDrag::Swipe_OnSwipeLeft() {
    StartFromSwipe();
}

// Update ignores the press itself for such objects, so the pointer must still be over the object
// when the swipe is recognised.
void MouseDrag::StartFromSwipe() {
    if (onlyHorizontalStart && isDragEnabled && IsHitMe() && IsInAllowedZone()) DoOnMouseDown();
}

}  // namespace game
