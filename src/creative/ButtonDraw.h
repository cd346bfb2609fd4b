#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Opens the drawing mode, once the price tag on its object is bought (this very click may buy it).
class ButtonDraw : public platform::ComponentClass<ButtonDraw, ButtonBase> {
  public:
    static inline DelButton OnDrawBegin;

    void OnButton() override;
};

}  // namespace game
