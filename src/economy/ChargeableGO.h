#pragma once

#include "economy/Chargeable.h"
#include "platform/render/TextMesh.h"

namespace game {

// The price tag of an object drawn in the world: its price is a world-space text.
class ChargeableGO : public platform::ComponentClass<ChargeableGO, Chargeable> {
  public:
    platform::Ref<platform::TextMesh> _TextPrice;

    void Awake() override;
    void SetPriceText(const std::string& priceText) override;
};

}  // namespace game
