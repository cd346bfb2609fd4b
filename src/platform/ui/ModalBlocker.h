#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Makes the UI object it is on a modal window. While the object is active the window holds the
// room: the UI finds nothing drawn behind it under any point (its own elements and what is drawn
// over it still take presses), and every press, wherever it lands, is the UI's alone, so nothing
// of the scene behind acts on it.
class ModalBlocker : public ComponentClass<ModalBlocker, Behaviour> {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
