#pragma once

#include <string>

#include "platform/ui/UiText.h"
#include "ui/PanelUIBase.h"

namespace game {

// The window shown when the level time is up: the level reached and the coins collected.
class PanelLevelCompleted : public platform::ComponentClass<PanelLevelCompleted, PanelUIBase> {
  public:
    static inline platform::Ref<PanelLevelCompleted> instance;
    platform::Ref<platform::UiText> TextLevel;
    platform::Ref<platform::UiText> TextCoinsCollected;

    static constexpr const char* kLevelTextName = "TextLevel";
    static constexpr const char* kCoinsTextName = "TextCoinsCollected";

    PanelLevelCompleted& SetTextLevel(const std::string& text);
    PanelLevelCompleted& SetTextCoinsCollected(const std::string& text);

    void Awake() override;
};

}  // namespace game
