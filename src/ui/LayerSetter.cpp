/*
 * Copies the order field once, at Awake, into the renderer on the same object; without a renderer
 * it logs an error and changes nothing.
 */
#include "ui/LayerSetter.h"

#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace game {

void LayerSetter::Awake() {
    platform::Renderer* renderer = GetComponent<platform::Renderer>();
    if (renderer == nullptr) {
        world().log().EngineError(
            "LayerSetter on " + sceneObject().Path() +
            " has no renderer on its object to give the order to; add one or remove the setter");
        return;
    }
    renderer->sortingOrder = order;
}

}  // namespace game
