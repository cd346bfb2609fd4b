/*
 * Lets the base class handle the click first, then raises the event only if a Chargeable is
 * present and purchased.
 */
#include "creative/ButtonBackground.h"

#include "economy/Chargeable.h"
#include "util/Extensions.h"

namespace game {

void ButtonBackground::OnButton() {
    ButtonBase::OnButton();
    const Chargeable* lock = GetComponent<Chargeable>();
    if (lock != nullptr && lock->IsPurchased()) OnBGSelect.Raise(Extensions::GetNumberFromName(name()));
}

}  // namespace game
