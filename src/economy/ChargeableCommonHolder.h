#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// One per dressing scene: how many coins one rewarded advertisement pays.
class ChargeableCommonHolder : public platform::ComponentClass<ChargeableCommonHolder, platform::Behaviour> {
  public:
    static inline platform::Ref<ChargeableCommonHolder> instance;
    static constexpr int kLowestPrice = 50;

    void Awake() override { instance = this; }
    int GetLowestPrice() const { return kLowestPrice; }
};

}  // namespace game
