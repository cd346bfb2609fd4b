/*
 * Registers the panel as the shared instance, finds its message text and lets other code replace
 * the message.
 */
#include "economy/PanelRewardedVideo.h"

#include "platform/core/World.h"

namespace game {

void PanelRewardedVideo::Awake() {
    PanelUIBase::Awake();
    instance = this;
    sceneObject().VisitTree(true, [this](platform::SceneObject& o) {
        if (o.name() == kMessageName) _textMessage = o.GetComponent<platform::UiText>();
        // Goes on while no text is held, so an object of that name without a UiText does not end
        // the search.
        return !_textMessage;
    });
    if (!_textMessage) {
        world().log().EngineError("the rewarded-video panel " + sceneObject().Path() + " has no \"" +
                                  kMessageName + "\" text below it; its offer cannot be read");
    }
}

void PanelRewardedVideo::SetText(const std::string& message) {
    if (_textMessage) _textMessage->text = message;
}

}  // namespace game
