/*
 * Moves an outfit between three forms: the character's list of worn items, saved names and
 * references to scene items. InScene resolves names to items, and DressIn compares such a list
 * with what is worn, so that only the differences move. Destroyed items are filtered out on the
 * way, and order is kept throughout because Same compares it.
 */
#include "wardrobe/Outfit.h"

#include <algorithm>
#include <iterator>

#include "economy/Chargeable.h"
#include "platform/anim/TweenScheduler.h"
#include "platform/core/World.h"
#include "wardrobe/Character.h"
#include "wardrobe/CharacterSavedParams.h"
#include "wardrobe/DecorItem.h"

namespace game {

namespace {

bool Holds(const Outfit::Items& items, const DecorItem& item) {
    return std::any_of(items.begin(), items.end(),
                       [&](const platform::Ref<DecorItem>& d) { return d.Get() == &item; });
}

Outfit::Items Live(const Outfit::Items& items) {
    Outfit::Items live;
    std::copy_if(items.begin(), items.end(), std::back_inserter(live),
                 [](const platform::Ref<DecorItem>& d) { return d.IsValid(); });
    return live;
}

}  // namespace

Outfit::Items Outfit::Worn(const Character& character) {
    return Live(character.list_decorItem);
}

// An item without a tag counts as available. One not purchased is skipped but not reported as
// missing, since it was found. A name saved twice yields the item twice; DressIn drops the repeat.
Outfit::Items Outfit::InScene(platform::World& world, const CharacterSavedParams& saved,
                              std::vector<std::string>* missing) {
    const std::vector<DecorItem*> inScene = world.FindObjectsOfType<DecorItem>();
    Items items;
    for (const ClothItemSavedParams& entry : saved.list_Clothes) {
        auto found = std::find_if(inScene.begin(), inScene.end(),
                                  [&](const DecorItem* d) { return d->name() == entry.clothName; });
        if (found == inScene.end()) {
            if (missing != nullptr) missing->push_back(entry.clothName);
            continue;
        }
        const game::Chargeable* tag = (*found)->Chargeable();
        if (tag == nullptr || tag->IsPurchased()) items.emplace_back(*found);
    }
    return items;
}

bool Outfit::Same(const Items& a, const Items& b) {
    return Live(a) == Live(b);
}

// With A and B worn and a target of B, C, A is set free, B stays untouched, C is sent to its slot,
// and the list becomes B, C.
void Outfit::DressIn(Character& character, const Items& target) {
    // A copy, so the loop and the later checks see the outfit as it was, whatever happens to the
    // character's own list meanwhile.
    const Items worn = Worn(character);
    for (const auto& item : worn) {
        if (!Holds(target, *item)) item->SetFreeByCharacter();
    }
    Items dressed;
    auto& tweens = character.world().GetService<platform::TweenScheduler>();
    for (const auto& ref : target) {
        DecorItem* item = ref.Get();
        if (item == nullptr || Holds(dressed, *item)) continue;
        if (!Holds(worn, *item)) {
            ParentPlace* slot = character.GetParentPlaceFor(*item);
            if (slot == nullptr) continue;
            // An item still flying back to its cell turns round: that flight must not land. It
            // leaves its panel as a tap sends it, changing to its worn look on the way.
            tweens.Kill(item->transform());
            item->OnStartMoveFromPanel.Raise();
            item->SetInUseByCharacter(*slot);
        }
        dressed.push_back(ref);
    }
    // Replaced as a whole to take the target's order, and before Save, so that the new outfit is
    // the one in place when saving.
    character.list_decorItem = dressed;
    character.Save();
}

}  // namespace game
