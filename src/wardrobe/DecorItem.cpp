/*
 * Moves an item between its panel cell and a body slot and announces each stage, which
 * DecorItemLayer turns into looks, masking and draw order. SetInUseByCharacter flies out through
 * MoveTo in world space; SetFreeByCharacter flies home through ReturnToDefaultPosition and
 * MoveToLocal; both end in Fly. WearAtOnce reaches the worn state without a tween. IsInMoveNow
 * covers a flight, while isInUseByCharacter runs from the start of the way out to the end of the
 * way home. Rebuild and FixScale are separate authoring steps that arrange the child objects
 * DecorItemLayer looks up by name.
 */
#include "wardrobe/DecorItem.h"

#include "economy/Chargeable.h"
#include "input/MouseClickableItem.h"
#include "input/MouseDrag.h"
#include "platform/anim/TweenScheduler.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "ui/DragGame_Child.h"
#include "ui/LayerElement.h"
#include "util/EditorTree.h"
#include "wardrobe/DecorItemLayer.h"

namespace game {

using platform::Transform;
using platform::Vector2;

// The return type is qualified because inside the class the plain name means this method.
game::Chargeable* DecorItem::Chargeable() const {
    return chargeable_.Get();
}

// All three components are optional, so users of these references test them first. OnEnable
// subscribes through them and needs them filled by then.
void DecorItem::Awake() {
    mouseDrag = GetComponent<MouseDrag>();
    mouseClickableItem = GetComponent<MouseClickableItem>();
    chargeable_ = GetComponent<game::Chargeable>();
}

void DecorItem::OnEnable() {
    if (MouseDrag* drag = mouseDrag.Get()) {
        Subscribe(drag->OnTouchDown, this, &DecorItem::MouseDrag_OnTouchDown);
        Subscribe(drag->OnReturnedBack, this, &DecorItem::MouseDrag_OnReturnedBack);
    }
    if (MouseClickableItem* tap = mouseClickableItem.Get())
        Subscribe(tap->OnSelected, this, &DecorItem::MouseClickableItem_OnSelected);
}

void DecorItem::Fly(Space space, Vector2 target, Transform* parent, const Transform& scale,
                    std::function<void()> onMoveCompleted) {
    auto& tweens = world().GetService<platform::TweenScheduler>();
    // The parent is set before the tweens start, since a local target and the local scale are both
    // measured against it.
    transform().SetParent(parent, true);
    IsInMoveNow = true;
    // The kill must come before the new tweens are made, or it would stop them as well.
    if (space == Space::Local) tweens.Kill(transform());
    tweens.Scale(transform(), scale.localScale(), kFlightSeconds)
        .SetEase(platform::Ease::Linear)
        .LinkTo(*this);
    const platform::Vector3 to{target.x, target.y, 0.0f};
    auto move = space == Space::World ? tweens.Move(transform(), to, kFlightSeconds)
                                      : tweens.MoveLocal(transform(), to, kFlightSeconds);
    platform::Ref<Transform> landing(parent);
    // Tells a flight that was asked to end without a parent from one whose parent vanished on the
    // way; the empty reference looks the same in both cases.
    const bool hasParent = parent != nullptr;
    move.SetEase(platform::Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this, landing, hasParent, onMoveCompleted] {
            // A parent that went away meanwhile leaves the item where it is.
            if (!hasParent || landing) transform().SetParent(landing.Get(), true);
            // Cleared before the callback, so that a new flight started there keeps its own
            // IsInMoveNow of true.
            IsInMoveNow = false;
            if (onMoveCompleted) onMoveCompleted();
        });
}

void DecorItem::MoveTo(Vector2 target, Transform* parent, const Transform& scale,
                       std::function<void()> onMoveCompleted) {
    Fly(Space::World, target, parent, scale, std::move(onMoveCompleted));
}

void DecorItem::MoveToLocal(Vector2 target, Transform* parent, const Transform& scale,
                            std::function<void()> onMoveCompleted) {
    Fly(Space::Local, target, parent, scale, std::move(onMoveCompleted));
}

// Flies to the origin of the resting place's parent, not to the resting place's own position, and
// takes only the scale from the latter. Without a resting place neither onComplete nor
// OnReturnedBackToPanel runs.
void DecorItem::ReturnToDefaultPosition(std::function<void()> onComplete) {
    world().GetService<platform::TweenScheduler>().Kill(transform());
    Transform* home = mouseDrag ? mouseDrag->GetDefaultPosition() : nullptr;
    if (home == nullptr) {
        world().log().EngineError(
            "the item " + sceneObject().Path() +
            " has no resting place to fly back to; it needs a MouseDrag that has run a frame");
        return;
    }
    MoveToLocal({0.0f, 0.0f}, home->parent(), *home, [this, onComplete = std::move(onComplete)] {
        // The caller's step comes first, so listeners of OnReturnedBackToPanel after a take-off
        // already see the item free and draggable.
        if (onComplete) onComplete();
        OnReturnedBackToPanel.Raise();
    });
}

// Handlers of the start event run while isInUseByCharacter still has its old value; after that it
// is true for the whole flight, not just from the landing.
void DecorItem::SetInUseByCharacter(ParentPlace& parentPlace) {
    OnMoveToCharacterStarted.Raise(parentPlace);
    isInUseByCharacter = true;
    if (MouseDrag* drag = mouseDrag.Get()) drag->SetEnableDisableDrag(false, true).SetStay(true);
    platform::Ref<ParentPlace> slot(parentPlace);
    const platform::Vector3 at = parentPlace.transform().position();
    // The item becomes a sibling of the slot, so copying the slot's local scale gives it the same
    // scale: 0.8 on the slot means 0.8 on the item under the same parent. The target position is
    // read once, at the start.
    MoveTo({at.x, at.y}, parentPlace.transform().parent(), parentPlace.transform(), [this, slot] {
        if (ParentPlace* place = slot.Get()) OnMoveToCharacterCompleted.Raise(*place);
    });
}

void DecorItem::WearAtOnce(ParentPlace& parentPlace) {
    // A tween left running would overwrite the position and scale set below.
    world().GetService<platform::TweenScheduler>().Kill(transform());
    isInUseByCharacter = true;
    IsInMoveNow = false;
    if (MouseDrag* drag = mouseDrag.Get()) drag->SetEnableDisableDrag(false, false).SetStay(true);
    const Transform& slot = parentPlace.transform();
    const platform::Vector3 at = slot.position();
    transform().SetParent(slot.parent(), true);
    transform().SetPosition({at.x, at.y, 0.0f});
    // Set after reparenting, because the scale is relative to the new parent. The event follows
    // last, so handlers see the finished state.
    transform().SetLocalScale(slot.localScale());
    OnWornAtOnce.Raise(parentPlace);
}

// The character drops the item from its list right away, but isInUseByCharacter stays true and
// dragging stays off until the 0.6 second flight home has ended.
void DecorItem::SetFreeByCharacter() {
    OnStartSetFreeByCharacter.Raise();
    ReturnToDefaultPosition([this] {
        isInUseByCharacter = false;
        if (MouseDrag* drag = mouseDrag.Get()) drag->SetEnableDisableDrag(true, true).SetStay(false);
        OnSetFreeByCharacterCompletedAndReturnedToPanel.Raise();
    });
}

void DecorItem::TryPurchase() {
    if (game::Chargeable* tag = chargeable_.Get()) tag->TryPurchase();
    // Raised whatever the outcome, even for an item without a price tag, so it is no proof of a
    // purchase.
    OnTryPurchase.Raise();
}

namespace {

bool IsLookSprite(const platform::SceneObject& o) {
    return o.name() == "Img" || o.name() == "ImgEditable";
}

bool IsLook(const platform::SceneObject& o) {
    return o.name() == DecorItemLayer::kPanelLookName || o.name() == DecorItemLayer::kWornLookName;
}

// Collects the matches before anything is changed, so callers can reparent them without disturbing
// the walk. The root itself is left out.
std::vector<platform::SceneObject*> Below(platform::SceneObject& root, bool includeInactive,
                                          bool (*matches)(const platform::SceneObject&)) {
    std::vector<platform::SceneObject*> found;
    EditorTree::Visit(root, includeInactive, [&](platform::SceneObject& o) {
        if (&o != &root && matches(o)) found.push_back(&o);
    });
    return found;
}

void ResetLooks(platform::SceneObject& item) {
    for (platform::SceneObject* look : Below(item, false, IsLook)) {
        Transform& t = look->transform();
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({1, 1, 1});
        t.SetLocalRotation(platform::Quaternion::identity());
    }
}

void MoveLookSpritesUnder(platform::SceneObject& item, Transform& parent) {
    for (platform::SceneObject* sprite : Below(item, true, IsLookSprite))
        sprite->transform().SetParent(&parent, true);
}

}  // namespace

// Run it on a template that has no looks yet, since it creates both children unconditionally. They
// are reset while still empty, so the sprites moved in afterwards keep their place.
void DecorItem::Rebuild() {
    platform::Scene& scene = sceneObject().scene();
    scene.CreateObject(DecorItemLayer::kPanelLookName, &transform());
    platform::SceneObject& wornLook = scene.CreateObject(DecorItemLayer::kWornLookName, &transform());
    ResetLooks(sceneObject());
    MoveLookSpritesUnder(sceneObject(), wornLook.transform());
    sceneObject().AddComponent<DecorItemLayer>();
    if (auto* marker = GetComponent<DragGame_Child>()) world().DestroyImmediate(*marker);
    if (auto* drag = GetComponent<MouseDrag>()) {
        drag->onlyHorizontalStart = true;
        drag->isDragEnabled = true;
    }
    if (auto* element = GetComponent<LayerElement>()) element->isInitOnAwake = true;
    world().log().Info("<color=green>DONE </color>" + name());
}

void DecorItem::FixScale() {
    // The sprites are lifted out first, or resetting the looks would move them. With a look scaled
    // 2 and a sprite scaled 1 inside it, the sprite becomes 2 under the item, the look returns to
    // 1, and the sprite goes back in at 2, its size unchanged.
    MoveLookSpritesUnder(sceneObject(), transform());
    ResetLooks(sceneObject());
    Transform* wornLook = transform().Find(DecorItemLayer::kWornLookName);
    if (wornLook == nullptr) {
        world().log().Error("FixScale: the item " + sceneObject().Path() + " has no \"" +
                            DecorItemLayer::kWornLookName + "\" child; run Rebuild first");
        return;
    }
    MoveLookSpritesUnder(sceneObject(), *wornLook);
}

void DecorItem::MouseDrag_OnTouchDown(MouseDrag& /*_mouseDrag*/) {
    OnStartMoveFromPanel.Raise();
}

void DecorItem::MouseClickableItem_OnSelected(MouseClickableItem& /*clickableItem*/) {
    // A tap counts only for an item that has a price tag and is purchased; other taps are ignored.
    if (chargeable_ && chargeable_->IsPurchased()) OnStartMoveFromPanel.Raise();
}

// Reports the drag component's own return; flights home made by this class raise
// OnReturnedBackToPanel instead.
void DecorItem::MouseDrag_OnReturnedBack(MouseDrag& /*_mouseDrag*/) {
    OnReturnedBackToPanelAfterFailDrag.Raise();
}

}  // namespace game
