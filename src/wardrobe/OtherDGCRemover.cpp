/*
 * Takes off the items that clash with one about to be put on, through the Character that Awake
 * finds beside it. The first directed rule for the item's kind decides alone, even with an empty
 * list; the group is asked when no such rule exists.
 */
#include "wardrobe/OtherDGCRemover.h"

#include <algorithm>

#include "wardrobe/Character.h"
#include "wardrobe/DecorItem.h"

namespace game {

void OtherDGCRemover::Awake() {
    character = GetComponent<Character>();
}

void OtherDGCRemover::TryRemoveInterfering(const DecorItem& decorItem) {
    Character* wearer = character.Get();
    if (wearer == nullptr) return;
    const DecType kind = decorItem.curDecType;
    auto rule = std::find_if(list_ToExchange.begin(), list_ToExchange.end(),
                             [&](const OtherParams& p) { return p.decOfCorrectDropped == kind; });
    if (rule != list_ToExchange.end()) {
        // Copied: taking items off may run code that changes the rules.
        for (DecType other : std::vector<DecType>(rule->list_ToRemove))
            wearer->RemoveItem(other);
        return;
    }
    if (std::find(list_removeAny.begin(), list_removeAny.end(), kind) == list_removeAny.end()) return;
    // In a group of A, B and C, an item of kind B takes off A and C.
    for (DecType other : std::vector<DecType>(list_removeAny)) {
        if (other != kind) wearer->RemoveItem(other);
    }
}

}  // namespace game
