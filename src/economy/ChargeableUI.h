#pragma once

#include "economy/Chargeable.h"
#include "platform/ui/UiText.h"

namespace game {

// The price tag of a canvas button: its price is a UI text.
class ChargeableUI : public platform::ComponentClass<ChargeableUI, Chargeable> {
  public:
    platform::Ref<platform::UiText> _TextPrice;

    void Awake() override;
    void SetPriceText(const std::string& priceText) override;
};

}  // namespace game
