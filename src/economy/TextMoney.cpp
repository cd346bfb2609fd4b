/*
 * Shows the starting balance from MoneyController, then whatever text callers pass to SetText
 * through the static instance.
 */
#include "economy/TextMoney.h"

#include "economy/MoneyController.h"
#include "platform/core/World.h"

namespace game {

void TextMoney::Awake() {
    instance = this;
    text = GetComponent<platform::UiText>();
    anim = GetComponent<platform::Animator>();
    if (!text) {
        world().log().EngineError("the coin counter " + sceneObject().Path() +
                                  " has no UiText on its object; the balance is not shown");
    }
}

void TextMoney::OnStart() {
    if (text) text->text = std::to_string(MoneyController::Money());
}

void TextMoney::SetText(const std::string& textMessage) {
    // Text and animator are checked separately, so a counter that lacks one still uses the other.
    if (text) text->text = textMessage;
    if (anim) anim->SetTrigger(kBumpTrigger);
}

}  // namespace game
