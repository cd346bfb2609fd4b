/*
 * Turns the canvas beside it into a camera-space one at start; without a canvas it logs an engine
 * error and changes nothing.
 */
#include "ui/PanelUICamera.h"

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace game {

void PanelUICamera::OnStart() {
    auto* canvas = GetComponent<platform::Canvas>();
    if (canvas == nullptr) {
        world().log().EngineError("PanelUICamera on " + sceneObject().Path() +
                                  " has no Canvas on its object to bind to the main camera");
        return;
    }
    canvas->renderMode = platform::CanvasRenderMode::ScreenSpaceCamera;
    // Read once here, so a later change of main camera is not followed.
    canvas->worldCamera = world().mainCamera();
    canvas->sortingLayerName = kSortingLayer;
    canvas->sortingOrder = kSortingOrder;
}

}  // namespace game
