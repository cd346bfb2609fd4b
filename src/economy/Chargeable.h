#pragma once

#include <string>

#include "economy/ButtonPurchase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace game {

class ButtonBase;

// A price tag: what an item or a locked button costs, whether it is bought, and its coin badge.
// The tag only asks to be bought (OnTryPurchase); the wallet decides and calls SetPurchased. The
// bought state is a flag in the preference store, keyed by the object's name (and the scene's,
// unless the tag is shared by every scene).
class Chargeable : public platform::ComponentClass<Chargeable, platform::Behaviour> {
  public:
    using DelTryPurchase = platform::Event<Chargeable&>;

    static inline DelTryPurchase OnTryPurchase;
    int price = 0;
    bool isPurchasedByDefault = false;
    bool isStaticForAllScenes = false;
    platform::Ref<platform::SceneObject> _ImageCoin;
    platform::Ref<ButtonPurchase> buttonPurchase;

    static void DeclareFields(platform::Fields<Chargeable>& f) {
        f.Add("price", &Chargeable::price);
        f.Add("isPurchasedByDefault", &Chargeable::isPurchasedByDefault);
        f.Add("isStaticForAllScenes", &Chargeable::isStaticForAllScenes);
    }

    static constexpr const char* kCoinBadgeName = "ImageCoin";
    static constexpr const char* kPriceTextName = "TextPrice";

    bool IsPurchased() const;
    void TryPurchase();
    virtual void SetPurchased();
    virtual void SetPriceText(const std::string& priceText) = 0;
    // The preference key of the purchase flag.
    std::string PurchaseKey() const;

    void ButtonPurchase_OnButtonClick(ButtonBase& buttonBase);
    void Chargeable_OnButtonClick(ButtonBase& buttonBase);

    void Awake() override;
    void OnStart() override;
    void OnEnable() override;

  protected:
    // Calls `visit` for the object and every descendant, inactive ones included, in hierarchy order.
    void ForEachBelow(const std::function<void(platform::SceneObject&)>& visit);

    // The text of the last object below named "TextPrice"; the subclasses differ only in its class.
    template <class Text>
    platform::Ref<Text> FindPriceText() {
        platform::Ref<Text> found;
        ForEachBelow([&](platform::SceneObject& o) {
            if (o.name() == kPriceTextName) found = o.template GetComponent<Text>();
        });
        return found;
    }
    template <class Text>
    void ShowPrice(Text* text, const std::string& priceText) {
        if (text != nullptr) {
            text->text = priceText;
        } else {
            ReportMissingPriceText(priceText);
        }
    }
    void ReportMissingPriceText(const std::string& priceText) const;

  private:
};

}  // namespace game
