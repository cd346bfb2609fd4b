/*
 * Lists the canvas with the UiSystem while it is enabled and works out the camera it is seen
 * through.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace platform {

Camera* Canvas::viewingCamera() const {
    if (renderMode == CanvasRenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* c = worldCamera.Get();
    if (c == nullptr) c = world().mainCamera();
    // A set but disabled worldCamera gives none, with no fallback to the main camera.
    return c != nullptr && c->isActiveAndEnabled() ? c : nullptr;
}

void Canvas::OnEnable() {
    if (auto* ui = world().TryGetService<UiSystem>()) ui->Add(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = world().TryGetService<UiSystem>()) ui->Remove(*this);
}

}  // namespace platform
