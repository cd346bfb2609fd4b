#pragma once

#include "ui/ButtonBase.h"

namespace game {

// Asks for the rewarded advertisement and tells the offer's reader it is loading.
class ButtonWatchRewardedVideo : public platform::ComponentClass<ButtonWatchRewardedVideo, ButtonBase> {
  public:
    void OnButton() override;
};

}  // namespace game
