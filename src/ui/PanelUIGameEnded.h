#pragma once

#include "ui/PanelUIBase.h"

namespace game {

// The game-ended window, reached through its instance slot.
class PanelUIGameEnded : public platform::ComponentClass<PanelUIGameEnded, PanelUIBase> {
  public:
    static inline platform::Ref<PanelUIGameEnded> instance;

    void AwakeOther() override { instance = this; }
};

}  // namespace game
