#pragma once

#include "platform/core/Behaviour.h"
#include "wardrobe/DecType.h"

namespace game {

// A body slot of a character: the kind of item it takes and the draw order a worn item gets.
// It carries a collider so that drops can be tested against it.
class ParentPlace : public platform::ComponentClass<ParentPlace, platform::Behaviour> {
  public:
    DecType curDecType = DecType::NONE;
    bool takeOrderFromCurrenSprite = false;
    int orderInLayer = 0;

    static void DeclareFields(platform::Fields<ParentPlace>& f) {
        f.Add("curDecType", &ParentPlace::curDecType);
        f.Add("takeOrderFromCurrenSprite", &ParentPlace::takeOrderFromCurrenSprite);
        f.Add("orderInLayer", &ParentPlace::orderInLayer);
    }

    void Awake() override;

    // Authoring command: fills the cells of the sliding panel of this slot's items' kind with the
    // items lying below the slot, one item a cell, cloning the panel's first cell "Item (1)".
    void PlaceIntoTable();

    static constexpr const char* kCellTemplateName = "Item (1)";
    static constexpr const char* kCellContainerName = "Content";
};

}  // namespace game
