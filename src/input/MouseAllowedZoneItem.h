#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Marks an allowed zone: with a collider on the same object, it is where objects that use
// allowed zones may be picked up or tapped.
class MouseAllowedZoneItem : public platform::ComponentClass<MouseAllowedZoneItem, platform::Behaviour> {};

}  // namespace game
