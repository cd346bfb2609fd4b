#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Returns to the first scene of the build, the map, when pressed on its collider.
class BackButton : public platform::ComponentClass<BackButton, platform::Behaviour> {
  public:
    void OnMouseDown() override;
};

}  // namespace game
