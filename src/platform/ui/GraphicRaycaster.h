#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Next to a Canvas: its elements take pointer presses (the UI event system hit-tests them).
class GraphicRaycaster : public ComponentClass<GraphicRaycaster, Behaviour> {};

}  // namespace platform
