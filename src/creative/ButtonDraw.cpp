/*
 * Raises the event after the base click handling, and only with a purchased Chargeable present.
 */
#include "creative/ButtonDraw.h"

#include "economy/Chargeable.h"

namespace game {

void ButtonDraw::OnButton() {
    ButtonBase::OnButton();
    const Chargeable* lock = GetComponent<Chargeable>();
    if (lock != nullptr && lock->IsPurchased()) OnDrawBegin.Raise(*this);
}

}  // namespace game
