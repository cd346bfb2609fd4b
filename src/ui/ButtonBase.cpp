/*
 * Routes clicks of the UiButton on the same object to OnButton; without such a button it logs an
 * error and stays unhooked.
 */
#include "ui/ButtonBase.h"

#include "audio_text/AudioController.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {

void ButtonBase::Awake() {
    button = GetComponent<platform::UiButton>();
    if (!button) {
        world().log().EngineError("the button " + ToString(*this) + " at " + sceneObject().Path() +
                                  " has no UiButton on its object; add one so that it can be clicked");
        return;
    }
    // OnButton is virtual, so a click runs the override of the derived class.
    SubscribeForLife(button->onClick, this, &ButtonBase::OnButton);
}

void ButtonBase::OnButton() {
    AudioController::Play(kClickSound).Group(StreamGroup::FX).Start();
    OnButtonClick.Raise(*this);
}

}  // namespace game
