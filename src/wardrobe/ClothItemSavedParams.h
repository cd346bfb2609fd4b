#pragma once

#include <string>

#include "platform/core/Fields.h"

namespace game {

// One worn item of a saved outfit.
struct ClothItemSavedParams {
    // The scene object name of the item.
    std::string clothName;

    static void DeclareFields(platform::Fields<ClothItemSavedParams>& f) {
        f.Add("clothName", &ClothItemSavedParams::clothName);
    }

    bool operator==(const ClothItemSavedParams&) const = default;
};

}  // namespace game
