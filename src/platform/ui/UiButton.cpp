/*
 * Lists a button with the UiSystem while it is enabled, and picks its tint and target graphic.
 */
#include "platform/ui/UiButton.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace platform {

Color UiButton::currentTint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Graphic* UiButton::target() const {
    Graphic* g = targetGraphic.Get();
    return g != nullptr ? g : GetComponent<Graphic>();
}

void UiButton::OnEnable() {
    if (auto* ui = world().TryGetService<UiSystem>()) ui->Add(*this);
}

void UiButton::OnDisable() {
    // Otherwise a press cut short by disabling would still show once enabled again.
    pressed_ = false;
    if (auto* ui = world().TryGetService<UiSystem>()) ui->Remove(*this);
}

}  // namespace platform
