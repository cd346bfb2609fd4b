#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Takes back the last change to the dressing scene's character (see OutfitHistory).
class ButtonUndo : public platform::ComponentClass<ButtonUndo, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
