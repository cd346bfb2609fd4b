#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Opens the panel of background buttons ("UIBackrounds").
class ButtonShowBackgrounds : public platform::ComponentClass<ButtonShowBackgrounds, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
