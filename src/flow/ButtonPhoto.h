#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Takes a picture of the dressing scene's character (see OutfitPhoto).
class ButtonPhoto : public platform::ComponentClass<ButtonPhoto, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
