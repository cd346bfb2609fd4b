/*
 * Works out an element's size and pivot position from its parent's rectangle and writes the
 * position to the transform. LayOut remembers what it wrote and the parent rectangle it used, so
 * the next call can tell a move made from outside.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"

namespace platform {

Rect RectTransform::rect() const {
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0}),
            t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0})};
}

Vector2 RectTransform::AnchorPoint(const Rect& p) const {
    // Spread anchors become one point by the pivot: 0 to 1 with pivot 0.5 gives the parent's
    // middle.
    const Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                    anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {p.xMin() + a.x * p.width, p.yMin() + a.y * p.height};
}

void RectTransform::LayOut(const Rect& parentRect) {
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    // Someone moved the object through its transform since the last layout: keep that place.
    if (laidOut_ && (local.x != written_.x || local.y != written_.y)) {
        // Measured in the old parent rectangle, or a parent resize would leak into the offset.
        anchoredPosition = Vector2{local.x, local.y} - AnchorPoint(parentRect_);
    }
    size_ = {(anchorMax.x - anchorMin.x) * parentRect.width + sizeDelta.x,
             (anchorMax.y - anchorMin.y) * parentRect.height + sizeDelta.y};
    const Vector2 p = AnchorPoint(parentRect) + anchoredPosition;
    written_ = {p.x, p.y, local.z};
    if (local.x != p.x || local.y != p.y) t.SetLocalPosition(written_);
    parentRect_ = parentRect;
    laidOut_ = true;
}

void RectTransform::SetRootSize(Vector2 size, Vector2 rootPivot) {
    size_ = size;
    pivot = rootPivot;
    // Without a remembered place, the next LayOut reads no outside move.
    laidOut_ = false;
}

}  // namespace platform
