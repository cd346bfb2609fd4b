/*
 * Passes a key press to the parental gate after the base button's own handling.
 */
#include "parents/ButtonGateKey.h"

#include "parents/ParentalGate.h"

namespace game {

void ButtonGateKey::OnButton() {
    ButtonBase::OnButton();
    if (ParentalGate* gate = ParentalGate::instance.Get()) gate->Key(digit);
}

}  // namespace game
