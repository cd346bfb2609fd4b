#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Back to the map, at once and without a loading panel.
class ButtonMenu : public platform::ComponentClass<ButtonMenu, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
