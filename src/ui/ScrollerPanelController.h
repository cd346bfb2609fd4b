#pragma once

#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui/ScrollView.h"

namespace game {

// Settles the conflict between scrolling a panel of items and pulling an item out of it: a swipe
// along the scroll axis over the UI switches scrolling on, a swipe across it switches scrolling
// off so that the item can be dragged out, and releasing the pointer switches scrolling back on.
class ScrollerPanelController
    : public platform::ComponentClass<ScrollerPanelController, platform::Behaviour> {
  public:
    enum class ScrollType : int { horizontal = 0, vertical = 1 };

    std::vector<platform::Ref<platform::ScrollView>> scrolls;
    ScrollType currentScrollType = ScrollType::horizontal;

    void Awake() override;
    void OnEnable() override;

  private:
    void Swipe_OnSwipeUp();
    void Swipe_OnSwipeDown();
    void Swipe_OnSwipeLeft();
    void Swipe_OnSwipeRight();
    void Swipe_OnSwipeMouseDown(platform::Vector3 pos);
    void Swipe_OnSwipeMouseUP(platform::Vector3 pos);

    // Scrolling on for a swipe along the axis, off for one across it, over the UI only.
    void OnSwipe(bool alongVertical);
    bool IsPointerOverUi() const;
    void SetScrolling(bool on);
};

constexpr auto EnumMembers(ScrollerPanelController::ScrollType) {
    using T = ScrollerPanelController::ScrollType;
    return std::to_array<platform::EnumMember<T>>({{"horizontal", T::horizontal}, {"vertical", T::vertical}});
}

}  // namespace game
