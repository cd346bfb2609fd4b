/*
 * Looks up the UI text after the base's own lookups and writes prices to it.
 */
#include "economy/ChargeableUI.h"

namespace game {

void ChargeableUI::Awake() {
    Chargeable::Awake();
    _TextPrice = FindPriceText<platform::UiText>();
}

void ChargeableUI::SetPriceText(const std::string& priceText) {
    ShowPrice(_TextPrice.Get(), priceText);
}

}  // namespace game
