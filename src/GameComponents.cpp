/*
 * Adds one component type, Swipe, to the registry it is given.
 */
#include "GameComponents.h"

#include "input/Swipe.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    registry.Register<Swipe>();
}

}  // namespace game
