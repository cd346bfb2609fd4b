#pragma once

#include "ui/ButtonBase.h"
#include "ui/PanelUIBase.h"

namespace game {

// Opens a modal window of the scene (the lookbook, the gallery).
class ButtonOpenWindow : public platform::ComponentClass<ButtonOpenWindow, ButtonBase> {
  public:
    platform::Ref<PanelUIBase> window;

    static void DeclareFields(platform::Fields<ButtonOpenWindow>& f) {
        f.Add("window", &ButtonOpenWindow::window);
    }

    void OnButton() override {
        ButtonBase::OnButton();
        if (PanelUIBase* panel = window.Get()) panel->ShowHide(true);
    }
};

}  // namespace game
