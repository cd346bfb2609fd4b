#pragma once

#include "tutorial/FingerTutorialObj.h"

namespace game {

// A finger that presses on one object, slides straight to another at its speed and lifts there.
// The end is read anew every frame, so a moving target is followed.
class FingerDragAndDrop : public platform::ComponentClass<FingerDragAndDrop, FingerTutorialObj> {
  public:
    // Closer than this (squared world units) counts as arrived.
    static constexpr float kArrivedSqrDistance = 1e-10f;

  protected:
    platform::Routine IePlay() override;
};

}  // namespace game
