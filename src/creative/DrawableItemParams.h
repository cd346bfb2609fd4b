#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <utility>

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

    // A tint whose channels are not all numbers from 0 to 1 is refused.
    std::string DataProblem() const {
        const std::pair<const char*, float> channels[] = {
            {"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
        for (const auto& [name, value] : channels) {
            if (!std::isfinite(value) || value < 0.0f || value > 1.0f)
                return std::string("the colour channel \"") + name + "\" holds " + std::to_string(value) +
                       ", not a number from 0 to 1";
        }
        return {};
    }

    bool operator==(const DrawableItemParams&) const = default;
};

}  // namespace game
