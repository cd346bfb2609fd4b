#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/ui/UiButton.h"

namespace game {

// The common base of the game's on-screen buttons. It hooks itself to the UI button on its object
// when created; every click plays "btn_1", raises OnButtonClick, and then runs the action of the
// derived class, which begins its OnButton by calling this one.
class ButtonBase : public platform::ComponentClass<ButtonBase, platform::Behaviour> {
  public:
    using DelButton = platform::Event<ButtonBase&>;

    DelButton OnButtonClick;
    platform::Ref<platform::UiButton> button;

    static constexpr const char* kClickSound = "btn_1";

    void Awake() override;
    virtual void OnButton();
};

}  // namespace game
