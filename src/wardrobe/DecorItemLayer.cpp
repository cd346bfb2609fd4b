/*
 * Turns the item's events into three settings: the scales of the two looks, sprite masking, and
 * layer with draw order. Leaving the panel shows the worn look, lifts the mask and moves the item
 * to the UI layer; landing on a slot gives it the slot's order. A take-off restores the panel
 * order at its start, and the mask and panel look on arrival. Awake gathers the references that
 * OnEnable and the handlers use. With useSwitcher off the scales stay untouched, but masking and
 * order still follow the events.
 */
#include "wardrobe/DecorItemLayer.h"

#include "platform/anim/TweenScheduler.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "wardrobe/Character.h"

namespace game {

using platform::Ease;
using platform::SpriteMaskInteraction;

void DecorItemLayer::Awake() {
    decorItem = GetComponent<DecorItem>();
    layerElement = GetComponent<LayerElement>();
    sprites.clear();
    // Gathered once; a sprite added below the item later is not reached by SetVisibleInsideMask.
    for (platform::SpriteRenderer* sprite : GetComponentsInChildren<platform::SpriteRenderer>(false))
        sprites.emplace_back(sprite);
    UITransform = transform().Find(kPanelLookName);
    CharacterTransform = transform().Find(kWornLookName);
    if (useSwitcher && (!UITransform || !CharacterTransform)) {
        world().log().EngineError("the decor item " + sceneObject().Path() + " switches looks but lacks \"" +
                                  kPanelLookName + "\" or \"" + kWornLookName +
                                  "\" below it; run Rebuild on the item");
    }
    // Has to follow the gathering of the sprites, as it works on that list.
    SetVisibleInsideMask(true);
}

// Sets the panel state without animation. WearAtOnce has to come after this, because only
// Character_OnClothLoaded sets the flag that keeps the worn look from being reset here.
void DecorItemLayer::OnStart() {
    // A clone that the outfit loader dressed before its first frame keeps its worn look.
    if (dressedByLoader_) return;
    if (LayerElement* element = layerElement.Get()) element->SetTemp__OrderInLayer(UIOrder);
    if (!useSwitcher) return;
    if (platform::Transform* panelLook = UITransform.Get()) panelLook->SetLocalScale({1, 1, 1});
    if (platform::Transform* wornLook = CharacterTransform.Get()) wornLook->SetLocalScale({0, 0, 0});
}

void DecorItemLayer::OnEnable() {
    if (DecorItem* item = decorItem.Get()) {
        Subscribe(item->OnStartMoveFromPanel, this, &DecorItemLayer::DecorItem_OnStartMoveFromPanel);
        Subscribe(item->OnMoveToCharacterCompleted, this,
                  &DecorItemLayer::DecorItem_OnMoveToCharacterCompleted);
        Subscribe(item->OnWornAtOnce, this, &DecorItemLayer::DecorItem_OnWornAtOnce);
        Subscribe(item->OnReturnedBackToPanelAfterFailDrag, this,
                  &DecorItemLayer::DecorItem_OnReturnedBackToPanelAfterFailDrag);
        Subscribe(item->OnStartSetFreeByCharacter, this,
                  &DecorItemLayer::DecorItem_OnStartSetFreeByCharacter);
        Subscribe(item->OnSetFreeByCharacterCompletedAndReturnedToPanel, this,
                  &DecorItemLayer::DecorItem_OnSetFreeByCharacterCompletedAndReturnedToPanel);
        Subscribe(item->OnReturnedBackToPanel, this, &DecorItemLayer::DecorItem_OnReturnedBackToPanel);
        Subscribe(item->OnTryPurchase, this, &DecorItemLayer::DecorItem_OnTryPurchase);
    }
    // This event is static, so each enabled layer hears of the clothes of every character; the
    // handler picks out its own item.
    Subscribe(Character::OnClothLoaded, this, &DecorItemLayer::Character_OnClothLoaded);
}

void DecorItemLayer::SetVisibleInsideMask(bool visibleInsideMask) {
    const auto interaction =
        visibleInsideMask ? SpriteMaskInteraction::VisibleInsideMask : SpriteMaskInteraction::None;
    for (const auto& sprite : sprites) {
        if (platform::SpriteRenderer* s = sprite.Get()) s->maskInteraction = interaction;
    }
}

// Scales the look children, while a flight scales the item itself, so the two multiply: an item at
// 0.8 with a look at 0.5 shows at 0.4.
void DecorItemLayer::AnimateLooks(float panelLook, Ease panelEase, float wornLook, Ease wornEase) {
    auto& tweens = world().GetService<platform::TweenScheduler>();
    if (platform::Transform* t = UITransform.Get())
        tweens.Scale(*t, panelLook, kLookSeconds).SetEase(panelEase).LinkTo(*this);
    if (platform::Transform* t = CharacterTransform.Get())
        tweens.Scale(*t, wornLook, kLookSeconds).SetEase(wornEase).LinkTo(*this);
}

void DecorItemLayer::ShowCharacterTransformWithAnim() {
    // The panel look shrinks away quickly while the worn look springs past full size and settles
    // at 1. ShowPanelLookWithAnim is the mirror image.
    if (useSwitcher) AnimateLooks(0.0f, Ease::OutExpo, 1.0f, Ease::OutElastic);
}

void DecorItemLayer::ShowPanelLookWithAnim() {
    if (useSwitcher) AnimateLooks(1.0f, Ease::OutElastic, 0.0f, Ease::OutExpo);
}

void DecorItemLayer::PanelOrder() {
    if (LayerElement* element = layerElement.Get()) {
        // Also brings the item back from the UI layer that DecorItem_OnStartMoveFromPanel put it
        // on.
        element->sortLayerName = kDefaultLayerName;
        element->SetTemp__OrderInLayer(UIOrder);
    }
}

void DecorItemLayer::SlotOrder(const ParentPlace& slot) {
    if (LayerElement* element = layerElement.Get()) {
        element->sortLayerName = kDefaultLayerName;
        element->SetTemp__OrderInLayer(slot.orderInLayer);
    }
}

// The mask is lifted here because the item would otherwise be clipped as soon as it left the
// panel's area.
void DecorItemLayer::DecorItem_OnStartMoveFromPanel() {
    if (LayerElement* element = layerElement.Get()) element->SetSortLayerNameUI();
    ShowCharacterTransformWithAnim();
    SetVisibleInsideMask(false);
}

// Until this point the item keeps the UI layer; looks and mask were already changed when it left
// the panel.
void DecorItemLayer::DecorItem_OnMoveToCharacterCompleted(ParentPlace& obj) {
    SlotOrder(obj);
}

// WearAtOnce does not raise OnStartMoveFromPanel, so this handler makes the whole change itself:
// looks, mask and order.
void DecorItemLayer::DecorItem_OnWornAtOnce(ParentPlace& obj) {
    if (useSwitcher) {
        auto& tweens = world().GetService<platform::TweenScheduler>();
        if (platform::Transform* panelLook = UITransform.Get()) {
            // A look animation still running would overwrite the scale set on the next line.
            tweens.Kill(*panelLook);
            panelLook->SetLocalScale({0, 0, 0});
        }
        if (platform::Transform* wornLook = CharacterTransform.Get()) {
            tweens.Kill(*wornLook);
            wornLook->SetLocalScale({1, 1, 1});
        }
    }
    SetVisibleInsideMask(false);
    SlotOrder(obj);
}

void DecorItemLayer::DecorItem_OnReturnedBackToPanelAfterFailDrag() {
    world().log().Info("<color=red>DecorItem_OnReturnedBackToPanelAfterFailDrag</color>");
    PanelOrder();
    ShowPanelLookWithAnim();
    SetVisibleInsideMask(true);
}

// Only the order changes at the start; the item keeps its worn look and stays unmasked, so it is
// not clipped on the flight home.
void DecorItemLayer::DecorItem_OnStartSetFreeByCharacter() {
    PanelOrder();
}

void DecorItemLayer::DecorItem_OnSetFreeByCharacterCompletedAndReturnedToPanel() {
    SetVisibleInsideMask(true);
}

// After a take-off this runs right behind the handler above, and setting the mask twice does no
// harm. A plain ReturnToDefaultPosition raises only this event, so the full panel state is
// restored here.
void DecorItemLayer::DecorItem_OnReturnedBackToPanel() {
    PanelOrder();
    ShowPanelLookWithAnim();
    SetVisibleInsideMask(true);
}

// Restores order and mask but leaves the looks as they are, whether or not the purchase succeeded.
void DecorItemLayer::DecorItem_OnTryPurchase() {
    PanelOrder();
    SetVisibleInsideMask(true);
    world().log().Info("<color=red>DecorItem_OnTryPurchase</color>");
}

void DecorItemLayer::Character_OnClothLoaded(Character& /*character*/, DecorItem& cloth,
                                             ParentPlace& parentPlace) {
    if (&cloth != decorItem.Get()) return;
    // Set before the clone's first frame, so that OnStart leaves the worn look alone.
    dressedByLoader_ = true;
    ShowCharacterTransformWithAnim();
    SetVisibleInsideMask(false);
    // Has an effect only if the item still has its layer element; Character::ShowAsWorn has
    // already applied the slot's order and removed it.
    SlotOrder(parentPlace);
}

}  // namespace game
