#pragma once

#include "platform/core/Behaviour.h"
#include "wardrobe/Character.h"

namespace game {

// The map screen, one per map scene: before the first frame it dresses every character in its
// saved outfit, lets the draw order take in the new items and hides the banner advertisement.
class MapController : public platform::ComponentClass<MapController, platform::Behaviour> {
  public:
    void OnEnable() override;
    void OnStart() override;

    // Lets the character's layer element take in the sprites of the item just put on.
    void Character_OnClothLoaded(Character& character, DecorItem& cloth, ParentPlace& parentPlace);
};

}  // namespace game
