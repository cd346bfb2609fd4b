#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"

namespace game {

// Removes its object as soon as it is made: for objects that help only while a scene is built.
class DestroyOnStart : public platform::ComponentClass<DestroyOnStart, platform::Behaviour> {
  public:
    void Awake() override { world().Destroy(sceneObject()); }
};

}  // namespace game
