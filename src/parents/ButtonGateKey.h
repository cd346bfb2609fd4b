#pragma once

#include "ui/ButtonBase.h"

namespace game {

// A key of the parental gate's keypad: tells the gate its digit.
class ButtonGateKey : public platform::ComponentClass<ButtonGateKey, ButtonBase> {
  public:
    int digit = 0;

    static void DeclareFields(platform::Fields<ButtonGateKey>& f) { f.Add("digit", &ButtonGateKey::digit); }

    void OnButton() override;
};

}  // namespace game
