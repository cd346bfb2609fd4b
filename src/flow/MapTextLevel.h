#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/ui/UiText.h"

namespace game {

// The line on a locked play button of the map that names the level it opens at.
class MapTextLevel : public platform::ComponentClass<MapTextLevel, platform::Behaviour> {
  public:
    platform::Ref<platform::UiText> text;

    static constexpr const char* kNeedLevelKey = "need_Level";

    // The translated "need_Level" line, a space and the level.
    void SetText(const std::string& level);
    void ClearText();

    void Awake() override { text = GetComponent<platform::UiText>(); }
};

}  // namespace game
