#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Drops the unsaved tints and leaves the drawing mode.
class ButtonDrawCancel : public platform::ComponentClass<ButtonDrawCancel, ButtonBase> {
  public:
    static inline DelButton OnDrawCancel;

    void OnButton() override {
        ButtonBase::OnButton();
        OnDrawCancel.Raise(*this);
    }
};

}  // namespace game
