#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "wardrobe/DecType.h"
#include "wardrobe/ParentPlace.h"

namespace platform {
class Transform;
}

namespace game {

class Chargeable;
class MouseClickableItem;
class MouseDrag;

// One piece of clothing or decoration. It rests in a panel cell; put on, it flies to the body slot
// of its kind and stays; taken off, it flies back into its cell. It does not decide whether it may
// be put on: the game decides and calls SetInUseByCharacter, the character calls
// SetFreeByCharacter. Every stage is announced through its own events.
class DecorItem : public platform::ComponentClass<DecorItem, platform::Behaviour> {
  public:
    using Signal = platform::Event<>;
    using PlaceSignal = platform::Event<ParentPlace&>;

    // Seconds of each flight, whatever the distance.
    static constexpr float kFlightSeconds = 0.6f;

    Signal OnReturnedBackToPanel;
    Signal OnStartMoveFromPanel;
    Signal OnStartSetFreeByCharacter;
    Signal OnSetFreeByCharacterCompletedAndReturnedToPanel;
    Signal OnReturnedBackToPanelAfterFailDrag;
    PlaceSignal OnMoveToCharacterStarted;
    PlaceSignal OnMoveToCharacterCompleted;
    // Put on in its slot at once, without a flight (a saved outfit as a scene starts).
    PlaceSignal OnWornAtOnce;
    Signal OnTryPurchase;
    bool IsInMoveNow = false;
    bool isInUseByCharacter = false;
    DecType curDecType = DecType::NONE;
    platform::Ref<MouseDrag> mouseDrag;
    platform::Ref<MouseClickableItem> mouseClickableItem;

    static void DeclareFields(platform::Fields<DecorItem>& f) { f.Add("curDecType", &DecorItem::curDecType); }

    // The price tag on the same object, looked up when the item was created.
    game::Chargeable* Chargeable() const;

    void SetInUseByCharacter(ParentPlace& parentPlace);
    // The end of SetInUseByCharacter without the flight or the drop events: the item is in its
    // slot, worn, when this returns.
    void WearAtOnce(ParentPlace& parentPlace);
    void SetFreeByCharacter();
    void TryPurchase();
    void MoveTo(platform::Vector2 target, platform::Transform* parent, const platform::Transform& scale,
                std::function<void()> onMoveCompleted);
    void MoveToLocal(platform::Vector2 target, platform::Transform* parent, const platform::Transform& scale,
                     std::function<void()> onMoveCompleted);
    void ReturnToDefaultPosition(std::function<void()> onComplete);

    // Authoring commands that prepare an item template for its two looks: Rebuild makes the
    // "UITransform" and "CharacterTransform" children and moves the sprites "Img" and
    // "ImgEditable" (hidden ones too) under the latter; FixScale resets both looks' transforms
    // while the sprites keep their place.
    void Rebuild();
    void FixScale();

    void Awake() override;
    void OnEnable() override;

  private:
    enum class Space { World, Local };

    void Fly(Space space, platform::Vector2 target, platform::Transform* parent,
             const platform::Transform& scale, std::function<void()> onMoveCompleted);
    void MouseDrag_OnTouchDown(MouseDrag& _mouseDrag);
    void MouseClickableItem_OnSelected(MouseClickableItem& clickableItem);
    void MouseDrag_OnReturnedBack(MouseDrag& _mouseDrag);

    platform::Ref<game::Chargeable> chargeable_;
};

}  // namespace game
