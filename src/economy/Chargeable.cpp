/*
 * Finds the coin badge, shows a price or hides the badge, and turns clicks into purchase requests.
 * Awake looks up the badge and its button, OnEnable subscribes to that button and to one on the
 * tag's own object, and both handlers end in TryPurchase. The outcome comes back through
 * SetPurchased, which stores the flag that IsPurchased reads.
 */
#include "economy/Chargeable.h"

#include "platform/core/World.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/ButtonBase.h"

namespace game {

void Chargeable::ForEachBelow(const std::function<void(platform::SceneObject&)>& visit) {
    sceneObject().VisitTree(true, [&](platform::SceneObject& o) {
        visit(o);
        return true;
    });
}

void Chargeable::Awake() {
    // The last object whose name holds "ImageCoin" is the badge.
    ForEachBelow([this](platform::SceneObject& o) {
        if (o.name().find(kCoinBadgeName) == std::string::npos) return;
        _ImageCoin = o;
        buttonPurchase = o.GetComponent<ButtonPurchase>();
    });
    if (!_ImageCoin) {
        world().log().EngineError("the price tag on " + sceneObject().Path() +
                                  " has no coin badge (an object named with \"" + kCoinBadgeName +
                                  "\" below it); its price cannot be shown");
    }
}

std::string Chargeable::PurchaseKey() const {
    // Scene "Room" and tag "Hat" give "RoomHat", or just "Hat" when shared. Tags that form the
    // same key share one flag, and renaming the object loses sight of an earlier purchase.
    return isStaticForAllScenes ? name() : world().activeScene().name() + name();
}

bool Chargeable::IsPurchased() const {
    if (isPurchasedByDefault) return true;
    return world().GetService<platform::PreferenceStore>().GetInt(PurchaseKey(), 0) != 0;
}

void Chargeable::TryPurchase() {
    // A bought tag raises nothing, which keeps a second click from being charged again.
    if (IsPurchased()) return;
    OnTryPurchase.Raise(*this);
}

void Chargeable::SetPurchased() {
    world().GetService<platform::PreferenceStore>().SetInt(PurchaseKey(), 1);
    if (_ImageCoin) _ImageCoin->SetActive(false);
    // Analytics is optional: the purchase is already stored when the service is absent.
    if (auto* analytics = world().TryGetService<platform::AnalyticsSdk>()) {
        analytics->LogEvent("purchase", "ad_source", name() + "__" + std::to_string(price));
    }
}

void Chargeable::OnStart() {
    if (IsPurchased()) {
        if (_ImageCoin) _ImageCoin->SetActive(false);
    } else {
        SetPriceText(std::to_string(price));
    }
}

void Chargeable::OnEnable() {
    if (ButtonBase* own = GetComponent<ButtonBase>())
        Subscribe(own->OnButtonClick, this, &Chargeable::Chargeable_OnButtonClick);
    // Relies on Awake having set buttonPurchase; without it badge clicks are not heard.
    if (ButtonPurchase* badge = buttonPurchase.Get())
        Subscribe(badge->OnButtonClick, this, &Chargeable::ButtonPurchase_OnButtonClick);
}

void Chargeable::ReportMissingPriceText(const std::string& priceText) const {
    world().log().EngineError("the price tag on " + sceneObject().Path() + " has no \"" + kPriceTextName +
                              "\" text below it; its price " + priceText + " is not shown");
}

void Chargeable::ButtonPurchase_OnButtonClick(ButtonBase& /*buttonBase*/) {
    TryPurchase();
}

void Chargeable::Chargeable_OnButtonClick(ButtonBase& /*buttonBase*/) {
    TryPurchase();
}

}  // namespace game
