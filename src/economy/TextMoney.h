#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UiText.h"

namespace game {

// The coin counter: a UI text on its own object showing the balance, with a bump ("Trigger") on
// every change.
class TextMoney : public platform::ComponentClass<TextMoney, platform::Behaviour> {
  public:
    static inline platform::Ref<TextMoney> instance;
    platform::Ref<platform::UiText> text;
    platform::Ref<platform::Animator> anim;

    static constexpr const char* kBumpTrigger = "Trigger";

    void SetText(const std::string& textMessage);

    void Awake() override;
    void OnStart() override;
};

}  // namespace game
