#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace game {

// The local scale an item has inside its panel cell, recorded by the layout commands.
class PanelUISizeParams : public platform::ComponentClass<PanelUISizeParams, platform::Behaviour> {
  public:
    platform::Vector3 localScale = platform::Vector3::one();

    static void DeclareFields(platform::Fields<PanelUISizeParams>& f) {
        f.Add("localScale", &PanelUISizeParams::localScale);
    }
};

}  // namespace game
