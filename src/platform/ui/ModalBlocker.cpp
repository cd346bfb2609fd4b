#include "platform/ui/ModalBlocker.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void ModalBlocker::OnEnable() {
    if (auto* ui = world().TryGetService<UiSystem>()) ui->Add(*this);
}

void ModalBlocker::OnDisable() {
    if (auto* ui = world().TryGetService<UiSystem>()) ui->Remove(*this);
}

}  // namespace platform
