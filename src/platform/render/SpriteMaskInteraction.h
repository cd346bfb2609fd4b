#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace platform {

// How a sprite meets sprite masks: drawn everywhere, only inside masks, or only outside them.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
constexpr auto EnumMembers(SpriteMaskInteraction) {
    return std::to_array<EnumMember<SpriteMaskInteraction>>(
        {{"None", SpriteMaskInteraction::None},
         {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
         {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
}

}  // namespace platform
