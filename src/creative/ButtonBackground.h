#pragma once

#include "platform/core/Event.h"
#include "ui/ButtonBase.h"

namespace game {

// Picks the background whose number its name ends with ("BG (3)" picks background 3), once the
// price tag on its object is bought (this very click may buy it).
class ButtonBackground : public platform::ComponentClass<ButtonBackground, ButtonBase> {
  public:
    static inline platform::Event<int> OnBGSelect;

    void OnButton() override;
};

}  // namespace game
