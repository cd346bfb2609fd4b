/*
 * Scrolls a content rectangle by changing its anchoredPosition. BeginDrag stores where pointer and
 * content start, Drag places the content from those, and LateUpdate glides or springs it once the
 * drag is over. During a drag LateUpdate measures the speed instead, which becomes the glide after
 * EndDrag. Both rectangles are compared in the viewport's space, and OutOfBounds turns them into
 * the correction that dragging, gliding and springing share.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace platform {
namespace {

// Gives the part of an overshoot that shows, which grows ever more slowly and stays below
// viewSize: 100 past the end of a view of 100 shows (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards the target, as scroll views have always sprung back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that passes the target ends on it with no speed left, so the spring does not swing to
    // the other side.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollView::viewRect() const {
    RectTransform* v = viewport.Get();
    return v != nullptr ? v : GetComponent<RectTransform>();
}

Rect ScrollView::ViewBounds() const {
    const RectTransform* v = viewRect();
    return v != nullptr ? v->rect() : Rect{};
}

Rect ScrollView::ContentBounds() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = viewRect();
    if (c == nullptr || v == nullptr) return {};
    const Matrix4x4 toView = v->transform().worldToLocalMatrix();
    const auto corners = c->worldCorners();
    // Takes the upright box round all four corners, since a rotated content has its extremes at
    // any of them.
    Vector3 lo = toView.MultiplyPoint(corners[0]), hi = lo;
    for (const Vector3& w : corners) {
        const Vector3 p = toView.MultiplyPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
    }
    // Content smaller than the view counts as the view's size round its pivot.
    Rect r = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    const Rect view = ViewBounds();
    const Vector2 pivot = c->pivot;
    // Content 60 wide in a view of 100 with pivot 0.5 starts 20 further left and counts as 100
    // wide, which leaves it a single resting place.
    if (r.width < view.width) r = {r.x - (view.width - r.width) * pivot.x, r.y, view.width, r.height};
    if (r.height < view.height) r = {r.x, r.y - (view.height - r.height) * pivot.y, r.width, view.height};
    return r;
}

Vector2 ScrollView::OutOfBounds(Vector2 delta) const {
    if (movementType == ScrollMovement::Unrestricted) return {};
    const Rect c = ContentBounds(), v = ViewBounds();
    Vector2 offset;
    const std::array<bool, 2> axes{horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[static_cast<std::size_t>(a)]) continue;
        const float lo = Axis(c.min(), a) + Axis(delta, a), hi = Axis(c.max(), a) + Axis(delta, a);
        // A gap at the lower end is closed first: content from 10 to 210 in a view from 0 to 100
        // gives -10. The small tolerance keeps rounding errors from setting off a correction.
        if (lo > Axis(v.min(), a) + 0.001f) {
            Axis(offset, a) = Axis(v.min(), a) - lo;
        } else if (hi < Axis(v.max(), a) - 0.001f) {
            Axis(offset, a) = Axis(v.max(), a) - hi;
        }
    }
    return offset;
}

Vector2 ScrollView::ToViewport(Vector2 screen) const {
    const RectTransform* v = viewRect();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    auto* ui = world().TryGetService<UiSystem>();
    if (v == nullptr || canvas == nullptr || ui == nullptr) return {};
    return static_cast<Vector2>(v->transform().InverseTransformPoint(ui->ScreenToWorld(*canvas, screen)));
}

void ScrollView::SetContentPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    c->anchoredPosition = p;
    // Laid out at once, so that bounds read later in the same frame see the new place.
    c->Refresh();
}

Vector2 ScrollView::normalizedPosition() const {
    // The bounds come from laid-out rectangles, so pending layout has to be done before they are
    // read.
    if (auto* ui = world().TryGetService<UiSystem>()) ui->LayOut();
    const Rect c = ContentBounds(), v = ViewBounds();
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        const float hidden = Axis(c.size(), a) - Axis(v.size(), a);
        const float past = Axis(v.min(), a) - Axis(c.min(), a);
        // Content 300 high in a view of 100 hides 200; with its lower end 50 below the view's, the
        // result is 50 / 200 = 0.25.
        Axis(out, a) = hidden <= 0.0f ? (past > 0.001f ? 1.0f : 0.0f) : past / hidden;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    RectTransform* ct = content.Get();
    if (ct == nullptr) return;
    if (auto* ui = world().TryGetService<UiSystem>()) ui->LayOut();
    const Rect c = ContentBounds(), v = ViewBounds();
    Vector2 p = ct->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
        const float hidden = Axis(c.size(), a) - Axis(v.size(), a);
        // The reverse: 0.25 of 200 hidden puts the lower end 50 below the view's, and the content
        // moves by what it lacks to get there.
        Axis(p, a) += (Axis(v.min(), a) - Axis(position, a) * hidden) - Axis(c.min(), a);
    }
    SetContentPosition(p);
    // Keeps LateUpdate from taking this jump for drag speed.
    previousContent_ = p;
}

void ScrollView::BeginDrag(Vector2 screen) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    velocity_ = {};
    dragStartPointer_ = ToViewport(screen);
    dragStartContent_ = content->anchoredPosition;
}

void ScrollView::Drag(Vector2 screen) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    const Vector2 current = content->anchoredPosition;
    // Counted from the start of the drag, not from the last event, so corrections made on the way
    // do not add up.
    Vector2 p = dragStartContent_ + (ToViewport(screen) - dragStartPointer_);
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    const Vector2 offset = OutOfBounds(p - current);
    p += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Rect v = ViewBounds();
        // The content is at its limit by now, and this gives back part of the pull: an offset of
        // -100 in a view of 100 leaves it about 35.5 past the end.
        p -= Vector2{RubberDelta(offset.x, v.width), RubberDelta(offset.y, v.height)};
    }
    SetContentPosition(p);
}

void ScrollView::EndDrag() {
    dragging_ = false;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.Get();
    if (c == nullptr) return;
    const float dt = world().time().deltaTime();
    const Vector2 current = c->anchoredPosition;
    const Vector2 offset = OutOfBounds({});
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 p = current;
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity_, a);
            if (movementType == ScrollMovement::Elastic && Axis(offset, a) != 0.0f) {
                Axis(p, a) =
                    SmoothDamp(Axis(current, a), Axis(current, a) + Axis(offset, a), v, elasticity, dt);
                // Speeds below one unit a second count as rest, or the decay would go on in ever
                // smaller steps.
                if (std::fabs(v) < 1.0f) v = 0.0f;
            } else if (inertia) {
                // The power of dt makes the loss independent of frame rate: two steps of 0.5 s at
                // 0.135 leave 0.135 of the speed, as one step of 1 s does.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0.0f;
                Axis(p, a) += v * dt;
            } else {
                v = 0.0f;
            }
        }
        // Only clamped content is held at its limit here; elastic content may glide past it and
        // springs back from the next frame on.
        if (movementType == ScrollMovement::Clamped) p += OutOfBounds(p - current);
        SetContentPosition(p);
    }
    if (dragging_ && inertia && dt > 0.0f) {
        const Vector2 moved = (c->anchoredPosition - previousContent_) / dt;
        // Blended over several frames, so one uneven frame does not decide the flick: at dt = 0.02
        // the speed goes a fifth of the way to the new one.
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10.0f);
    }
    previousContent_ = c->anchoredPosition;
}

}  // namespace platform
