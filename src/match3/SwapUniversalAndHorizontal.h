#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace game {

class PlayingObject;

// The universal piece swapped with a line piece: every plain piece of the line piece's colour
// turns into a line piece, one after another, and then they all fire in turn.
class SwapUniversalAndHorizontal
    : public platform::ComponentClass<SwapUniversalAndHorizontal, platform::Behaviour> {
  public:
    static inline platform::Ref<SwapUniversalAndHorizontal> instance;

    static constexpr float kConversionStep = 0.2f;
    static constexpr float kFiringStep = 0.6f;
    static constexpr float kRefillDelay = 0.1f;

    platform::Ref<PlayingObject> universalPlayingObject;
    platform::Ref<PlayingObject> horizontalPlayingObject;
    std::string horizontalPOName;

    void Awake() override { instance = this; }

    void StartSwapProcess(PlayingObject& universalPO, PlayingObject& horizontalPO);

  private:
    platform::Routine ChangeAllToOne();
    platform::Routine BurstAll();
};

}  // namespace game
