#pragma once

#include "tutorial/FingerTutorialObj.h"

namespace game {

// A finger that taps one spot: each run taps once and lasts half a second.
class FingerTap : public platform::ComponentClass<FingerTap, FingerTutorialObj> {
  public:
    static constexpr float kTapSeconds = 0.5f;

  protected:
    platform::Routine IePlay() override;
};

}  // namespace game
