/*
 * Asks for the panel by its enumerator's text, so the enumerator's spelling must match the panel's
 * name; without a panel controller nothing opens.
 */
#include "creative/ButtonShowBackgrounds.h"

#include "platform/core/EnumNames.h"
#include "ui/PanelAlignController.h"
#include "ui/PanelType.h"

namespace game {

void ButtonShowBackgrounds::OnButton() {
    ButtonBase::OnButton();
    if (PanelAlignController* panels = PanelAlignController::instance.Get())
        panels->ShowPanel(std::string(platform::EnumName(PanelType::UIBackrounds)));
}

}  // namespace game
