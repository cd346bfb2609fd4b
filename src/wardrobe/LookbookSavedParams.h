#pragma once

#include <vector>

#include "platform/core/Fields.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game {

// A character's saved outfits, one a slot; a slot without clothes is free.
struct LookbookSavedParams {
    std::vector<CharacterSavedParams> list_Looks;

    bool operator==(const LookbookSavedParams&) const = default;

    static void DeclareFields(platform::Fields<LookbookSavedParams>& f) {
        f.Add("list_Looks", &LookbookSavedParams::list_Looks);
    }
};

}  // namespace game
