#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Binds the screen canvas on its object to the main camera, on the windows' own layer in front of
// every sprite and every control (the "UI" layer, where the finger hints climb in their sorting
// order with every run), so that the modal windows on it draw over the scene.
class PanelUICamera : public platform::ComponentClass<PanelUICamera, platform::Behaviour> {
  public:
    static constexpr const char* kSortingLayer = "Windows";
    static constexpr int kSortingOrder = 1000;

    void OnStart() override;
};

}  // namespace game
