#include "flow/ButtonDecTypeSelect.h"

#include "economy/Chargeable.h"

namespace game {

void ButtonDecTypeSelect::OnButton() {
    ButtonBase::OnButton();
    // The click has reached the price tag first, so a tag the wallet just bought counts here.
    const Chargeable* tag = GetComponent<Chargeable>();
    if (tag != nullptr && !tag->IsPurchased()) return;
    OnButtonDecTypeSelect.Raise(curDecType, *this);
}

}  // namespace game
