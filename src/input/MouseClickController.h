#pragma once

#include "input/MouseDrag.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace game {

// One per scene: on every fast tap it selects the clickable item under the pointer.
class MouseClickController : public platform::ComponentClass<MouseClickController, platform::Behaviour> {
  public:
    // Whether any hit's collider carries an allowed-zone marker; false for no hits.
    static bool IsInAllowedZone(const MouseDrag::Hits& hits);

    void OnEnable() override;

  private:
    void Swipe_OnMouseClickUpFast(platform::Vector3 pos);
};

}  // namespace game
