/*
 * Waits for a debug key, then hides the listed objects and disables the console component on its
 * own object.
 */
#include "flow/DebugPrepareForScreenshots.h"

#include "platform/core/World.h"

namespace game {

void DebugPrepareForScreenshots::Update() {
    if (!world().input().GetDebugKeyDown(platform::Key::Alpha1)) return;
    world().log().Info("<color=black>KeyCode.A)</color>");
    for (const auto& object : list_ObjsToHide) {
        if (platform::SceneObject* o = object.Get()) o->SetActive(false);
    }
    // Builds without the console overlay skip this step.
    for (const auto& component : sceneObject().components()) {
        // Matched by type name, so this code needs no console header; the first match ends the
        // search.
        if (component->type().name() != kConsoleType) continue;
        if (auto* console = dynamic_cast<platform::Behaviour*>(component.get())) console->SetEnabled(false);
        break;
    }
}

}  // namespace game
