/*
 * Finds the window's two texts by object name on waking and fills them through chainable setters,
 * which skip a text that was not found.
 */
#include "flow/PanelLevelCompleted.h"

namespace game {

void PanelLevelCompleted::Awake() {
    PanelUIBase::Awake();
    instance = this;
    // The visitor returns true for each object, so a later one of the same name replaces the
    // earlier.
    sceneObject().VisitTree(true, [this](platform::SceneObject& o) {
        if (o.name() == kLevelTextName) TextLevel = o.GetComponent<platform::UiText>();
        if (o.name() == kCoinsTextName) TextCoinsCollected = o.GetComponent<platform::UiText>();
        return true;
    });
}

PanelLevelCompleted& PanelLevelCompleted::SetTextLevel(const std::string& text) {
    if (platform::UiText* t = TextLevel.Get()) t->text = text;
    return *this;
}

PanelLevelCompleted& PanelLevelCompleted::SetTextCoinsCollected(const std::string& text) {
    if (platform::UiText* t = TextCoinsCollected.Get()) t->text = text;
    return *this;
}

}  // namespace game
