#pragma once

#include <vector>

#include "platform/core/Fields.h"
#include "wardrobe/ClothItemSavedParams.h"

namespace game {

// A character's saved outfit: the worn items in the order they were put on.
struct CharacterSavedParams {
    std::vector<ClothItemSavedParams> list_Clothes;

    static void DeclareFields(platform::Fields<CharacterSavedParams>& f) {
        f.Add("list_Clothes", &CharacterSavedParams::list_Clothes);
    }

    bool operator==(const CharacterSavedParams&) const = default;
};

}  // namespace game
