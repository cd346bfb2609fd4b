/*
 * Reads a character's looks once in Awake and rewrites the whole book to the same path on each
 * successful save. SaveInto keeps item names taken from Outfit::Worn; PutOn turns them back into
 * scene items through Outfit::InScene. Awake has to run first, as it sets the character, the path
 * and the slots the other methods index.
 */
#include "wardrobe/Lookbook.h"

#include "platform/core/World.h"
#include "platform/storage/PersistentDataFolder.h"
#include "util/JsonData.h"
#include "util/SafeFileName.h"
#include "wardrobe/Character.h"
#include "wardrobe/DecorItem.h"
#include "wardrobe/Outfit.h"
#include "wardrobe/OutfitHistory.h"

namespace game {

void Lookbook::Awake() {
    character_ = GetComponent<Character>();
    const auto folder =
        world().GetService<platform::PersistentDataFolder>().path() / Character::kOutfitFolder;
    path_ = (folder / (SafeFileName::Of(name()) + kFileSuffix)).string();
    book_ = JsonData::LoadFile<LookbookSavedParams>(path_);
    // Gives Valid its guarantee: a shorter list is filled up with empty, free slots, and looks
    // past the last slot are dropped.
    book_.list_Looks.resize(kSlots);
}

bool Lookbook::IsFree(int slot) const {
    return Valid(slot) && book_.list_Looks[static_cast<std::size_t>(slot)].list_Clothes.empty();
}

const CharacterSavedParams& Lookbook::Look(int slot) const {
    static const CharacterSavedParams none;
    return Valid(slot) ? book_.list_Looks[static_cast<std::size_t>(slot)] : none;
}

bool Lookbook::SaveInto(int slot) {
    const Character* who = character_.Get();
    if (who == nullptr || !IsFree(slot)) return false;
    CharacterSavedParams look;
    for (const auto& item : Outfit::Worn(*who))
        look.list_Clothes.push_back(ClothItemSavedParams{item->name()});
    if (look.list_Clothes.empty()) return false;
    book_.list_Looks[static_cast<std::size_t>(slot)] = look;
    JsonData::Save(path_, book_);
    OnChanged.Raise();
    return true;
}

bool Lookbook::PutOn(int slot) {
    Character* who = character_.Get();
    // IsFree is false for slot 6 as well as for a taken slot, so Valid is asked too.
    if (who == nullptr || !Valid(slot) || IsFree(slot)) return false;
    const Outfit::Items look = Outfit::InScene(world(), Look(slot));
    // Recorded before DressIn, while the old outfit is still on; a look already worn in the same
    // order adds no step.
    if (OutfitHistory* history = GetComponent<OutfitHistory>();
        history != nullptr && !Outfit::Same(Outfit::Worn(*who), look))
        history->RecordOutfit();
    Outfit::DressIn(*who, look);
    return true;
}

}  // namespace game
