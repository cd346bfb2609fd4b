#pragma once

#include "ui/ButtonBase.h"

namespace game {

// The way into the parents' corner: asks the parental gate first.
class ButtonParents : public platform::ComponentClass<ButtonParents, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
