/*
 * Hides the offer panel on a click, after the shared button handling, and does nothing more when
 * no panel is registered.
 */
#pragma once

#include "economy/PanelRewardedVideo.h"
#include "ui/ButtonBase.h"

namespace game {

// Closes the rewarded-video offer.
class ButtonCancelWatchRewardedVideo
    : public platform::ComponentClass<ButtonCancelWatchRewardedVideo, ButtonBase> {
  public:
    void OnButton() override {
        ButtonBase::OnButton();
        if (PanelRewardedVideo* panel = PanelRewardedVideo::instance.Get()) panel->ShowHide(false);
    }
};

}  // namespace game
