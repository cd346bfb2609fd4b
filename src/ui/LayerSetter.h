#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Gives the renderer on its object a fixed sorting order when created.
class LayerSetter : public platform::ComponentClass<LayerSetter, platform::Behaviour> {
  public:
    int order = 151;

    static void DeclareFields(platform::Fields<LayerSetter>& f) { f.Add("order", &LayerSetter::order); }

    void Awake() override;
};

}  // namespace game
