/*
 * Looks up the world-space text after the base's own lookups and writes prices to it.
 */
#include "economy/ChargeableGO.h"

namespace game {

void ChargeableGO::Awake() {
    Chargeable::Awake();
    _TextPrice = FindPriceText<platform::TextMesh>();
}

void ChargeableGO::SetPriceText(const std::string& priceText) {
    ShowPrice(_TextPrice.Get(), priceText);
}

}  // namespace game
