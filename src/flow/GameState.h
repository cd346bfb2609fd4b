#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// The state of a dressing scene's level loop.
enum class GameState : int {
    GameGoing = 0,  // a level runs; taps on bonus targets count
    Paused = 1,     // the level time has ended
};

constexpr auto EnumMembers(GameState) {
    return std::to_array<platform::EnumMember<GameState>>(
        {{"GameGoing", GameState::GameGoing}, {"Paused", GameState::Paused}});
}

}  // namespace game
