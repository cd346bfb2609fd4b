#pragma once

#include "ui/PanelUIBase.h"

namespace game {

// The save window, reached through its instance slot; it tells listeners whenever it is shown
// or hidden, before the window's own animation.
class PanelUISave : public platform::ComponentClass<PanelUISave, PanelUIBase> {
  public:
    using PanelShowHide = platform::Event<bool>;

    static inline platform::Ref<PanelUISave> instance;
    static inline PanelShowHide OnPanelShowHide;

    void AwakeOther() override { instance = this; }
    void ShowHide(bool _show) override {
        PanelUIBase::ShowHide(_show);
        OnPanelShowHide.Raise(_show);
    }
};

}  // namespace game
