#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Takes every worn item off the dressing scene's character and saves the empty outfit, so that
// the map shows the character as the scene left it.
class ButtonTrash : public platform::ComponentClass<ButtonTrash, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
