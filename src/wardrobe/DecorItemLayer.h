#pragma once

#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/LayerElement.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/ParentPlace.h"

namespace platform {
class Transform;
}

namespace game {

class Character;

// Switches a decor item between its two looks: the panel look ("UITransform", small and clipped
// to its panel by sprite masks) and the worn look ("CharacterTransform", unclipped, in the draw
// order of its body slot). It follows the item's own events and the character's outfit loading,
// animating the change of look and setting masking and draw order through the item's layer
// element.
class DecorItemLayer : public platform::ComponentClass<DecorItemLayer, platform::Behaviour> {
  public:
    bool useSwitcher = false;
    platform::Ref<DecorItem> decorItem;
    platform::Ref<LayerElement> layerElement;
    platform::Ref<platform::Transform> UITransform;
    platform::Ref<platform::Transform> CharacterTransform;
    int UIOrder = 1000;
    std::vector<platform::Ref<platform::SpriteRenderer>> sprites;

    static void DeclareFields(platform::Fields<DecorItemLayer>& f) {
        f.Add("useSwitcher", &DecorItemLayer::useSwitcher).Add("UIOrder", &DecorItemLayer::UIOrder);
    }

    static constexpr const char* kPanelLookName = "UITransform";
    static constexpr const char* kWornLookName = "CharacterTransform";
    static constexpr const char* kDefaultLayerName = "Default";
    static constexpr float kLookSeconds = 1.0f;

    void SetVisibleInsideMask(bool visibleInsideMask);
    void ShowCharacterTransformWithAnim();

    void Awake() override;
    void OnStart() override;
    void OnEnable() override;

    void DecorItem_OnStartMoveFromPanel();
    void DecorItem_OnMoveToCharacterCompleted(ParentPlace& obj);
    void DecorItem_OnWornAtOnce(ParentPlace& obj);
    void DecorItem_OnReturnedBackToPanelAfterFailDrag();
    void DecorItem_OnStartSetFreeByCharacter();
    void DecorItem_OnSetFreeByCharacterCompletedAndReturnedToPanel();
    void DecorItem_OnReturnedBackToPanel();
    void DecorItem_OnTryPurchase();
    void Character_OnClothLoaded(Character& character, DecorItem& cloth, ParentPlace& parentPlace);

  private:
    void ShowPanelLookWithAnim();
    void PanelOrder();
    void SlotOrder(const ParentPlace& slot);
    // Scales the panel look and the worn look to their targets over the look time.
    void AnimateLooks(float panelLook, platform::Ease panelEase, float wornLook, platform::Ease wornEase);

    bool dressedByLoader_ = false;
};

}  // namespace game
