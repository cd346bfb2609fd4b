#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// A layout tool for scene builders: grows or shrinks the panel items below it in one step, and
// records the new size in each item's PanelUISizeParams.
class MainGOUI : public platform::ComponentClass<MainGOUI, platform::Behaviour> {
  public:
    float moveDeltaValue = 1.0f;

    static void DeclareFields(platform::Fields<MainGOUI>& f) {
        f.Add("moveDeltaValue", &MainGOUI::moveDeltaValue);
    }

    // Every active draggable object below grows by the step.
    void ScalePlus();
    // Every active decor item below shrinks by the step.
    void ScaleMinus();

  private:
    static void Resize(platform::Component& item, float delta);
};

}  // namespace game
