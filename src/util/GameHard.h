#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// The difficulty setting of the toolbox.
enum class GameHard { easy = 0, hard = 1 };
constexpr auto EnumMembers(GameHard) {
    return std::to_array<platform::EnumMember<GameHard>>(
        {{"easy", GameHard::easy}, {"hard", GameHard::hard}});
}

}  // namespace game
