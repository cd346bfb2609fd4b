#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace game {

// Marks an object as selectable by a quick tap (MouseClickController does the picking).
// Selection is announced class-wide first, then on the item.
class MouseClickableItem : public platform::ComponentClass<MouseClickableItem, platform::Behaviour> {
  public:
    using DelSelected = platform::Event<MouseClickableItem&>;

    bool isUseAllowedZone = false;
    static inline DelSelected OnSSelected;
    DelSelected OnSelected;

    static void DeclareFields(platform::Fields<MouseClickableItem>& f) {
        f.Add("isUseAllowedZone", &MouseClickableItem::isUseAllowedZone);
    }

    void SelectMe() {
        OnSSelected.Raise(*this);
        OnSelected.Raise(*this);
    }
};

}  // namespace game
