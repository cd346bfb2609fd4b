#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// The rectangle of a UI element, laid out against its parent's rectangle: anchors (fractions of
// the parent's rectangle), pivot (a fraction of its own), size beyond the anchors' span and the
// pivot's offset from the anchors, all in canvas units. Layout writes the resulting place into the
// object's transform, so tweens and scripts may move UI elements through the transform as well:
// a change made there is read back into the anchored position at the next layout.
class RectTransform : public ComponentClass<RectTransform, Component> {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition;

    static void DeclareFields(Fields<RectTransform>& f) {
        f.Add("anchorMin", &RectTransform::anchorMin);
        f.Add("anchorMax", &RectTransform::anchorMax);
        f.Add("pivot", &RectTransform::pivot);
        f.Add("sizeDelta", &RectTransform::sizeDelta);
        f.Add("anchoredPosition", &RectTransform::anchoredPosition);
    }

    // The rectangle in the object's own space (the pivot at the origin), as last laid out.
    Rect rect() const;
    // Its corners in the world: lower left, lower right, upper right, upper left.
    std::array<Vector3, 4> worldCorners() const;

    // Places this rectangle in a parent rectangle (in the parent's space). Layout calls it, parents first.
    void LayOut(const Rect& parentRect);
    // The root of a canvas: its size is set, and its transform is placed by the canvas.
    void SetRootSize(Vector2 size, Vector2 rootPivot);
    // Lays out again in the same parent rectangle, after the anchored position changed.
    void Refresh() {
        if (laidOut_) LayOut(parentRect_);
    }

  private:
    Vector2 AnchorPoint(const Rect& parentRect) const;

    Vector2 size_{100.0f, 100.0f};
    Rect parentRect_;
    Vector3 written_;
    bool laidOut_ = false;
};

}  // namespace platform
