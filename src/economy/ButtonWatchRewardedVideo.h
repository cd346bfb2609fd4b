#pragma once

#include "parents/GateRequest.h"
#include "ui/ButtonBase.h"

namespace game {

// Asks for the rewarded advertisement and tells the offer's reader it is loading. When a parent
// has asked to be asked before a video, the parental gate comes first, and the advertisement
// follows only once it is passed.
class ButtonWatchRewardedVideo : public platform::ComponentClass<ButtonWatchRewardedVideo, ButtonBase> {
  public:
    void OnButton() override;
    void OnEnable() override;

  private:
    void Watch();
    void ParentalGate_OnSPassed(GateRequest request);
};

}  // namespace game
