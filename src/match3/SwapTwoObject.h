#pragma once

#include "platform/anim/Tween.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
}

namespace game {

class PlayingObject;

// Swaps two neighbouring pieces: the swap stays when it makes a line, is handed to the special
// actions when a special piece takes part, and is taken back otherwise.
class SwapTwoObject : public platform::ComponentClass<SwapTwoObject, platform::Behaviour> {
  public:
    static inline platform::Ref<SwapTwoObject> instance;

    static constexpr float kTakeBackShare = 0.6f;
    static constexpr float kLinkAfterSwap = 0.1f;

    // The cells the two pieces rest in when the swap begins.
    platform::Vector3 pos1;
    platform::Vector3 pos2;
    platform::Ref<platform::SceneObject> object1;
    platform::Ref<platform::SceneObject> object2;

    void Awake() override { instance = this; }
    // Frees the board once a taken-back swap has come to rest.
    void Update() override;

    void SwapTwoItems(PlayingObject& item1, PlayingObject& item2);
    // The neighbour entry in which the second piece lies, seen from the first, from their columns
    // and rows (so a piece still on its way counts where it belongs).
    static int GetDirectionOfSecondObject(const PlayingObject& obj1, const PlayingObject& obj2);
    void Swipe(PlayingObject& item1, PlayingObject& item2);
    void ChangePositionBack();

    bool HasPendingWork() const;

  private:
    platform::Tween back1_;
    platform::Tween back2_;
    bool takingBack_ = false;
};

}  // namespace game
