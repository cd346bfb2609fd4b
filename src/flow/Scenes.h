#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// The game's scenes; a scene is loaded by its member's name, never by these numbers: the build list
// has the match-3 levels between the map and the dressing scenes.
enum class Scenes : int {
    Map = 0,
    Game_Character1 = 1,
    Game_Character2 = 2,
    Game_Character3 = 3,
};

constexpr auto EnumMembers(Scenes) {
    return std::to_array<platform::EnumMember<Scenes>>({{"Map", Scenes::Map},
                                                        {"Game_Character1", Scenes::Game_Character1},
                                                        {"Game_Character2", Scenes::Game_Character2},
                                                        {"Game_Character3", Scenes::Game_Character3}});
}

}  // namespace game
