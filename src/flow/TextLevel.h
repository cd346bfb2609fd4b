#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/UiText.h"

namespace game {

// The level line shown during play, "Level: " and the number, with a bump on every change.
class TextLevel : public platform::ComponentClass<TextLevel, platform::Behaviour> {
  public:
    static inline platform::Ref<TextLevel> instance;
    platform::Ref<platform::UiText> text;
    platform::Ref<platform::Animator> anim;

    static constexpr const char* kPrefix = "Level: ";

    void SetText(const std::string& textMessage);

    void Awake() override;
    void OnStart() override;
};

}  // namespace game
