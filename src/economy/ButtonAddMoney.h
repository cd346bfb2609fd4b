#pragma once

#include "ui/ButtonBase.h"

namespace game {

// The coin counter's "+": opens the rewarded-video offer with the coins a video really pays.
class ButtonAddMoney : public platform::ComponentClass<ButtonAddMoney, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
