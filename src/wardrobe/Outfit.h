#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class World;
}

namespace game {

class Character;
class DecorItem;
struct CharacterSavedParams;

// A character's outfit as the items it wears, in the order they were put on, and the way to dress
// the character in another one: the items it lacks fly back to their cells as a take-off sends
// them, the new ones fly to their slots as a put-on does, and the outfit is saved as a put-on
// saves it.
class Outfit {
  public:
    using Items = std::vector<platform::Ref<DecorItem>>;

    // The items the character wears now, leaving out any that were destroyed.
    static Items Worn(const Character& character);
    // The items of the scene that a saved outfit names, in its order, leaving out items not bought;
    // the names that no item here bears go into `missing` when one is given.
    static Items InScene(platform::World& world, const CharacterSavedParams& saved,
                         std::vector<std::string>* missing = nullptr);
    // Whether two outfits hold the same live items in the same order.
    static bool Same(const Items& a, const Items& b);
    // Dresses the character in `target`; items that are gone, or that have no slot on this
    // character, are left out.
    static void DressIn(Character& character, const Items& target);
};

}  // namespace game
