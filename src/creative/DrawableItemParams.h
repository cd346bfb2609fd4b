#pragma once

#include <optional>
#include <string>

#include "platform/core/Fields.h"
#include "platform/math/Color.h"

namespace game {

// The saved colouring of a colourable item.
struct DrawableItemParams {
    // The look last chosen ("Img" or "ImgEditable"); none until one is chosen, so a record read
    // from a file that has it tells that a colouring was saved.
    std::optional<std::string> activeObjName;
    // The tint of the editable look.
    platform::Color color;

    static void DeclareFields(platform::Fields<DrawableItemParams>& f) {
        f.Add("activeObjName", &DrawableItemParams::activeObjName).Add("color", &DrawableItemParams::color);
    }

    bool operator==(const DrawableItemParams&) const = default;
};

}  // namespace game
