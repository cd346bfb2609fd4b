#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit2D.h"

namespace game {

// Makes its object draggable with the primary pointer: one object in the scene holds the drag at a
// time; it glides to a fixed offset from the finger, and on release reports every collider under
// it. The release listeners decide what follows: one that accepts the drop calls SetStay(true);
// otherwise the object travels back to its home marker. Class-wide events are raised before the
// per-instance ones.
class MouseDrag : public platform::ComponentClass<MouseDrag, platform::Behaviour> {
  public:
    using Hits = std::vector<platform::RaycastHit2D>;
    using Action = platform::Event<MouseDrag&>;
    using Action2 = platform::Event<MouseDrag&, const Hits&>;
    using DelEnableDisable = platform::Event<MouseDrag&, bool>;

    bool isUseAllowedZone = false;
    static inline platform::Ref<MouseDrag> curSelected;
    static inline Action OnSTouchDrag;
    static inline Action OnSTouchDown;
    static inline Action2 OnSTouchUp;
    static inline Action OnSStay;
    static inline Action OnSReturnedBack;
    Action OnTouchDrag;
    Action OnTouchDown;
    Action2 OnTouchUp;
    Action OnReturnedBack;
    DelEnableDisable OnEnableDisableDrag;
    bool onlyHorizontalStart = false;
    bool isDragEnabled = false;
    bool isCastOnlyUpperCollider = false;
    bool isDrag = false;
    bool isBack = false;
    bool isStay = false;
    platform::Vector3 _worldMousePos;
    platform::Ref<platform::Transform> defPosition;
    float _backLerp = 0.0f;
    platform::Vector2 _updateDelta;
    platform::Vector2 dragDelta{-1.0f, 0.0f};

    static void DeclareFields(platform::Fields<MouseDrag>& f) {
        f.Add("isUseAllowedZone", &MouseDrag::isUseAllowedZone);
        f.Add("onlyHorizontalStart", &MouseDrag::onlyHorizontalStart);
        f.Add("isDragEnabled", &MouseDrag::isDragEnabled);
        f.Add("isCastOnlyUpperCollider", &MouseDrag::isCastOnlyUpperCollider);
        f.Add("isDrag", &MouseDrag::isDrag);
        f.Add("isBack", &MouseDrag::isBack);
        f.Add("isStay", &MouseDrag::isStay);
        f.Add("dragDelta", &MouseDrag::dragDelta);
    }

    // Seconds a homeward travel takes at most, and how close counts as home.
    static constexpr float kBackSeconds = 0.6f;
    static constexpr float kHomeDistance = 0.01f;

    void DoOnMouseUp(bool isUseMouseUpEvents);
    MouseDrag& StoreAgainDefaultPosition();
    MouseDrag& SetEnableDisableDrag(bool _enabled, bool isUseMouseUpEvents);
    MouseDrag& SetStay(bool _stay);
    MouseDrag& SetBack(bool _isBack);
    bool IsStay() const { return isStay; }
    bool IsBack() const { return isBack; }
    bool IsDragNow() const { return isDrag; }
    platform::Transform* GetDefaultPosition() const { return defPosition.Get(); }

    void OnStart() override { StoreAgainDefaultPosition(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    platform::Vector3 PointerWorldPoint() const;
    bool IsHitMe() const;
    bool IsInAllowedZone() const;
    void DoOnMouseDown();
    void DoOnMouseDrag();
    void StepHome();
    void Swipe_OnSwipeRight();
    void Swipe_OnSwipeLeft();
    void Swipe_OnSwipeDown() {}
    void Swipe_OnSwipeUp() {}
    void StartFromSwipe();
};

}  // namespace game
