#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Keeps the colouring and leaves the drawing mode.
class ButtonDrawOK : public platform::ComponentClass<ButtonDrawOK, ButtonBase> {
  public:
    static inline DelButton OnDrawOK;

    void OnButton() override {
        ButtonBase::OnButton();
        OnDrawOK.Raise(*this);
    }
};

}  // namespace game
