#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// An empty marker left on items by older scene tools; Rebuild takes it off.
class DragGame_Child : public platform::ComponentClass<DragGame_Child, platform::Behaviour> {};

}  // namespace game
