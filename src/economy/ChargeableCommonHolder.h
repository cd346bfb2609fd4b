#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// One per dressing scene: how many coins one rewarded advertisement pays.
class ChargeableCommonHolder : public platform::ComponentClass<ChargeableCommonHolder, platform::Behaviour> {
  public:
    static inline platform::Ref<ChargeableCommonHolder> instance;

    void Awake() override { instance = this; }
    int GetLowestPrice() const { return 50; }
};

}  // namespace game
