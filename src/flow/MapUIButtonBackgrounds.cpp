/*
 * Each press runs the base button's handling first, then toggles the referenced panel; with no
 * panel set it ends there.
 */
#include "flow/MapUIButtonBackgrounds.h"

namespace game {

void MapUIButtonBackgrounds::OnButton() {
    ButtonBase::OnButton();
    PanelAlign* panel = panelAlignBG.Get();
    if (panel == nullptr) return;
    if (panel->currentPanelState == PanelAlign::PanelState::shownNow) {
        panel->HidePanel();
    } else {
        panel->ShowPanel();
    }
}

}  // namespace game
