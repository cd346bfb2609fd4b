#include "economy/ChargeableUI.h"

#include "platform/core/World.h"

namespace game {

void ChargeableUI::Awake() {
    Chargeable::Awake();
    ForEachBelow([this](platform::SceneObject& o) {
        if (o.name() == kPriceTextName) _TextPrice = o.GetComponent<platform::UiText>();
    });
}

void ChargeableUI::SetPriceText(const std::string& priceText) {
    if (platform::UiText* text = _TextPrice.Get()) {
        text->text = priceText;
    } else {
        world().log().EngineError("the price tag on " + sceneObject().Path() +
                                  " has no \"TextPrice\" text below it; its price " + priceText +
                                  " is not shown");
    }
}

}  // namespace game
