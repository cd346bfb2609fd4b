#include "economy/ChargeableGO.h"

#include "platform/core/World.h"

namespace game {

void ChargeableGO::Awake() {
    Chargeable::Awake();
    ForEachBelow([this](platform::SceneObject& o) {
        if (o.name() == kPriceTextName) _TextPrice = o.GetComponent<platform::TextMesh>();
    });
}

void ChargeableGO::SetPriceText(const std::string& priceText) {
    if (platform::TextMesh* text = _TextPrice.Get()) {
        text->text = priceText;
    } else {
        world().log().EngineError("the price tag on " + sceneObject().Path() +
                                  " has no \"TextPrice\" text below it; its price " + priceText +
                                  " is not shown");
    }
}

}  // namespace game
