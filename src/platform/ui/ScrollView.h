#pragma once

#include <array>
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace platform {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };
constexpr auto EnumMembers(ScrollMovement) {
    return std::to_array<EnumMember<ScrollMovement>>({{"Unrestricted", ScrollMovement::Unrestricted},
                                                      {"Elastic", ScrollMovement::Elastic},
                                                      {"Clamped", ScrollMovement::Clamped}});
}

// A view onto content larger than itself: dragging moves the content along the allowed axes,
// a flick keeps it gliding (inertia), and with elastic movement it may be pulled past its ends
// and springs back. What lies outside the viewport (by default its own rectangle) is clipped.
// Disabled, it ignores drags and stays where it is; its content stays clipped.
class ScrollView : public ComponentClass<ScrollView, Behaviour> {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second

    static void DeclareFields(Fields<ScrollView>& f) {
        f.Add("content", &ScrollView::content);
        f.Add("viewport", &ScrollView::viewport);
        f.Add("horizontal", &ScrollView::horizontal);
        f.Add("vertical", &ScrollView::vertical);
        f.Add("movementType", &ScrollView::movementType);
        f.Add("elasticity", &ScrollView::elasticity);
        f.Add("inertia", &ScrollView::inertia);
        f.Add("decelerationRate", &ScrollView::decelerationRate);
    }

    // (0, 0) shows the content's lower left end, (1, 1) its upper right; (0, 1) is the top left.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }
    RectTransform* viewRect() const;

    // The UI event system's drag, in screen pixels.
    void BeginDrag(Vector2 screen);
    void Drag(Vector2 screen);
    void EndDrag();

    void LateUpdate() override;
    void OnDisable() override;

  private:
    // The content's rectangle and the view's, both in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;
    // How far the content must move to come back inside its limits.
    Vector2 OutOfBounds(Vector2 delta) const;
    Vector2 ToViewport(Vector2 screen) const;
    void SetContentPosition(Vector2 p);

    Vector2 velocity_;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
    Vector2 previousContent_;
    Vector2 springVelocity_;
    bool dragging_ = false;
};

}  // namespace platform
