#pragma once

#include "platform/core/Behaviour.h"

namespace game {

class PlayingObject;

// The pointer on a piece: a press picks it, a drag toward a neighbour swaps the two, a release
// lets go. The presses come from the camera's forwarding (MainCameraScript) only, never from the
// engine's collider callbacks, so that one press is never seen twice.
class PlayingObjectTouch : public platform::ComponentClass<PlayingObjectTouch, platform::Behaviour> {
  public:
    static constexpr float kDragShare = 0.4f;
    static constexpr float kSelectReach = 0.2f;

    platform::Ref<PlayingObject> playingObjectScript;
    bool isTouched = false;

    void Awake() override;

    // "OnMouseDown", "OnMouseDrag" and "OnMouseUp" as the camera delivers them.
    void OnPointerDown();
    void OnPointerDrag();
    void OnPointerUp();
    void ObjectSelected();
};

}  // namespace game
