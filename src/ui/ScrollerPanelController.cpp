/*
 * Collects the scroll views below the object, takes the scroll axis from the first one, and then
 * switches all of them on or off together as swipe events arrive. Awake has to settle the axis
 * before a swipe is judged, because the handlers compare each swipe's direction with it.
 */
#include "ui/ScrollerPanelController.h"

#include "input/Swipe.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace game {

void ScrollerPanelController::Awake() {
    scrolls.clear();
    for (platform::ScrollView* view : GetComponentsInChildren<platform::ScrollView>(false))
        scrolls.emplace_back(view);
    if (scrolls.empty()) {
        world().log().Error("Во Вложенных объектах нет панели!");
        return;
    }
    const platform::ScrollView& first = *scrolls.front();
    // Equal flags mean both axes or neither, which gives no single axis to compare swipes with;
    // the error is logged and horizontal is used.
    if (first.horizontal == first.vertical) {
        world().log().Error("НЕПРАВИЛЬНО ЗАДАНЫ ПАРАМЕТРЫ СКРОЛЛЕРА");
        currentScrollType = ScrollType::horizontal;
        return;
    }
    currentScrollType = first.vertical ? ScrollType::vertical : ScrollType::horizontal;
}

void ScrollerPanelController::OnEnable() {
    Subscribe(Swipe::OnSwipeDown, this, &ScrollerPanelController::Swipe_OnSwipeDown);
    Subscribe(Swipe::OnSwipeLeft, this, &ScrollerPanelController::Swipe_OnSwipeLeft);
    Subscribe(Swipe::OnSwipeRight, this, &ScrollerPanelController::Swipe_OnSwipeRight);
    Subscribe(Swipe::OnSwipeUp, this, &ScrollerPanelController::Swipe_OnSwipeUp);
    Subscribe(Swipe::OnSwipeMouseDown, this, &ScrollerPanelController::Swipe_OnSwipeMouseDown);
    Subscribe(Swipe::OnSwipeMouseUP, this, &ScrollerPanelController::Swipe_OnSwipeMouseUP);
}

bool ScrollerPanelController::IsPointerOverUi() const {
    auto* ui = world().TryGetService<platform::UiSystem>();
    return ui != nullptr && ui->IsPointerOverUi();
}

void ScrollerPanelController::SetScrolling(bool on) {
    for (const auto& view : scrolls) {
        // The views are held by reference and looked up at each switch, so one that no longer
        // exists is passed over.
        if (platform::ScrollView* v = view.Get()) v->SetEnabled(on);
    }
}

void ScrollerPanelController::OnSwipe(bool alongVertical) {
    if (!IsPointerOverUi()) return;
    // On a vertical scroller, a swipe up compares true with true and turns scrolling on; a swipe
    // left compares false with true and turns it off.
    SetScrolling(alongVertical == (currentScrollType == ScrollType::vertical));
}

void ScrollerPanelController::Swipe_OnSwipeUp() {
    OnSwipe(true);
}

void ScrollerPanelController::Swipe_OnSwipeDown() {
    if (IsPointerOverUi() && currentScrollType == ScrollType::horizontal)
        world().log().Info("Swipe_OnSwipeDown -> DragGame.instance.ManualMouseDown");
    OnSwipe(true);
}

void ScrollerPanelController::Swipe_OnSwipeLeft() {
    OnSwipe(false);
}

void ScrollerPanelController::Swipe_OnSwipeRight() {
    if (IsPointerOverUi() && currentScrollType == ScrollType::vertical)
        world().log().Info("Swipe_OnSwipeRight");
    OnSwipe(false);
}

void ScrollerPanelController::Swipe_OnSwipeMouseDown(platform::Vector3 /*pos*/) {}

void ScrollerPanelController::Swipe_OnSwipeMouseUP(platform::Vector3 /*pos*/) {
    // Unlike the swipes, a release is not tested for being over the UI: a drag that ends elsewhere
    // must still bring scrolling back.
    SetScrolling(true);
}

}  // namespace game
