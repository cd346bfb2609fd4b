/*
 * Adds a signed step to the local scale of items below this object and stores the result beside
 * each of them.
 */
#include "ui/MainGOUI.h"

#include "input/MouseDrag.h"
#include "platform/core/Transform.h"
#include "ui/PanelUISizeParams.h"
#include "util/EditorTree.h"
#include "wardrobe/DecorItem.h"

namespace game {

void MainGOUI::Resize(platform::Component& item, float delta) {
    platform::Transform& t = item.transform();
    const platform::Vector3 s = t.localScale();
    // The step is added, not multiplied, and z is set to 1: scale (2, 3, 5) with delta -1 becomes
    // (1, 2, 1).
    t.SetLocalScale({s.x + delta, s.y + delta, 1.0f});
    auto* size = item.GetComponent<PanelUISizeParams>();
    if (size == nullptr) size = &item.sceneObject().AddComponent<PanelUISizeParams>();
    size->localScale = t.localScale();
}

void MainGOUI::ScalePlus() {
    for (MouseDrag* drag : EditorTree::ComponentsBelow<MouseDrag>(sceneObject(), false))
        Resize(*drag, moveDeltaValue);
}

void MainGOUI::ScaleMinus() {
    for (DecorItem* item : EditorTree::ComponentsBelow<DecorItem>(sceneObject(), false))
        Resize(*item, -moveDeltaValue);
}

}  // namespace game
