#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace game {

// Forwards the pointer to the board's pieces through the camera's ray: a press goes to the piece
// the ray meets ("OnMouseDown"), and every frame it is held ("OnMouseDrag") and its release
// ("OnMouseUp") go to that same piece. The primary pointer is the mouse or the first touch.
class MainCameraScript : public platform::ComponentClass<MainCameraScript, platform::Behaviour> {
  public:
    void Update() override;

  private:
    platform::SceneObject* PieceUnderPointer() const;
    template <class F>
    static void Deliver(platform::SceneObject* object, F callback);

    platform::Ref<platform::SceneObject> pressed_;
};

}  // namespace game
