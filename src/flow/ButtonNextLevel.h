#pragma once

#include "platform/core/Event.h"
#include "ui/ButtonBase.h"

namespace game {

// The level-completed panel's button that goes on to the next level.
class ButtonNextLevel : public platform::ComponentClass<ButtonNextLevel, ButtonBase> {
  public:
    using DelNext = platform::Event<>;

    static inline DelNext OnNext;

    void OnButton() override {
        ButtonBase::OnButton();
        OnNext.Raise();
    }
};

}  // namespace game
