/*
 * Writes the prefixed level into the text on its own object and fires the animator's trigger each
 * time; OnStart shows the stored level, and a missing component is skipped.
 */
#include "flow/TextLevel.h"

#include "flow/ProgressController.h"

namespace game {

void TextLevel::Awake() {
    instance = this;
    text = GetComponent<platform::UiText>();
    anim = GetComponent<platform::Animator>();
}

void TextLevel::OnStart() {
    SetText(std::to_string(ProgressController::CurrentLevel()));
}

void TextLevel::SetText(const std::string& textMessage) {
    if (platform::UiText* t = text.Get()) t->text = kPrefix + textMessage;
    if (platform::Animator* a = anim.Get()) a->SetTrigger("Trigger");
}

}  // namespace game
