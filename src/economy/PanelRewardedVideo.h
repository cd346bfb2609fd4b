#pragma once

#include <string>

#include "platform/ui/UiText.h"
#include "ui/PanelUIBase.h"

namespace game {

// The rewarded-video offer: a modal window whose message ("TextMessage" below it) says how many
// coins watching an advertisement pays.
class PanelRewardedVideo : public platform::ComponentClass<PanelRewardedVideo, PanelUIBase> {
  public:
    static inline platform::Ref<PanelRewardedVideo> instance;
    platform::Ref<platform::UiText> _textMessage;

    static constexpr const char* kMessageName = "TextMessage";

    void Awake() override;
    void SetText(const std::string& message);
};

}  // namespace game
