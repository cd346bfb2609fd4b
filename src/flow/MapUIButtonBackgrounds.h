#pragma once

#include "ui/ButtonBase.h"
#include "ui/PanelAlign.h"

namespace game {

// The map's button for the panel of backgrounds: it hides the panel when it is shown, and shows
// it in every other state, also while it is still sliding in.
class MapUIButtonBackgrounds : public platform::ComponentClass<MapUIButtonBackgrounds, ButtonBase> {
  public:
    platform::Ref<PanelAlign> panelAlignBG;

    static void DeclareFields(platform::Fields<MapUIButtonBackgrounds>& f) {
        f.Add("panelAlignBG", &MapUIButtonBackgrounds::panelAlignBG);
    }

    void OnButton() override;
};

}  // namespace game
