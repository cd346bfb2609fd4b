/*
 * Shifts or resizes the transforms of the purchase buttons found below this object in one call.
 * The public methods each hand a small change to ForEachPriceButton, which collects the buttons
 * afresh and applies it to them.
 */
#include "economy/PriceUI.h"

#include "economy/ButtonPurchase.h"
#include "platform/core/Transform.h"

namespace game {

using platform::Transform;
using platform::Vector3;

void PriceUI::ForEachPriceButton(const std::function<void(Transform&)>& change) {
    for (ButtonPurchase* button : GetComponentsInChildren<ButtonPurchase>(false))
        change(button->transform());
}

// Puts the buttons at their parents' origins, a common start for the nudges.
void PriceUI::AllPosZero() {
    ForEachPriceButton([](Transform& t) { t.SetLocalPosition({0, 0, 0}); });
}

void PriceUI::UpAll() {
    // Works from each button's own position, so offsets between buttons survive: with 0.05,
    // heights 1 and 2 become 1.05 and 2.05. Depth is set to 0.
    ForEachPriceButton([d = moveDeltaValue](Transform& t) {
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, p.y + d, 0});
    });
}

void PriceUI::DownAll() {
    ForEachPriceButton([d = moveDeltaValue](Transform& t) {
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x, p.y - d, 0});
    });
}

void PriceUI::LeftAll() {
    ForEachPriceButton([d = moveDeltaValue](Transform& t) {
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x - d, p.y, 0});
    });
}

void PriceUI::RightAll() {
    ForEachPriceButton([d = moveDeltaValue](Transform& t) {
        const Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x + d, p.y, 0});
    });
}

void PriceUI::ScalePlus() {
    ForEachPriceButton([d = moveDeltaValue](Transform& t) {
        const Vector3 s = t.localScale();
        t.SetLocalScale({s.x + d, s.y + d, 0});
    });
}

// Subtracts the step instead of dividing, so one ScalePlus undoes it on x and y: 1 to 0.95 and
// back.
void PriceUI::ScaleMinus() {
    ForEachPriceButton([d = moveDeltaValue](Transform& t) {
        const Vector3 s = t.localScale();
        t.SetLocalScale({s.x - d, s.y - d, 0});
    });
}

}  // namespace game
