#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector3.h"

namespace game {

// A layout tool: nudges every price-tag button below it at once, by `moveDeltaValue` a step.
class PriceUI : public platform::ComponentClass<PriceUI, platform::Behaviour> {
  public:
    float moveDeltaValue = 0.05f;

    static void DeclareFields(platform::Fields<PriceUI>& f) {
        f.Add("moveDeltaValue", &PriceUI::moveDeltaValue);
    }

    void AllPosZero();
    void UpAll();
    void DownAll();
    void LeftAll();
    void RightAll();
    void ScalePlus();
    void ScaleMinus();

  private:
    void ForEachPriceButton(const std::function<void(platform::Transform&)>& change);
};

}  // namespace game
