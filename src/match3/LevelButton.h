#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A button of the level select: its object's name is the build index of its level, which its
// child "Text" shows; a press on its collider loads that scene.
class LevelButton : public platform::ComponentClass<LevelButton, platform::Behaviour> {
  public:
    static constexpr const char* kTextName = "Text";

    void OnStart() override;
    void OnMouseDown() override;
};

}  // namespace game
