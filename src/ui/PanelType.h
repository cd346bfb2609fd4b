#pragma once

#include <array>

#include "platform/core/EnumNames.h"

namespace game {

// The four named sliding panels. A member's name is the scene-object name of its panel; callers
// pass the name to the name-based panel operations.
enum class PanelType : int {
    MenuItems = 0,
    Colors = 1,
    MainPanel = 2,
    UIBackrounds = 3,
};

constexpr auto EnumMembers(PanelType) {
    return std::to_array<platform::EnumMember<PanelType>>({{"MenuItems", PanelType::MenuItems},
                                                           {"Colors", PanelType::Colors},
                                                           {"MainPanel", PanelType::MainPanel},
                                                           {"UIBackrounds", PanelType::UIBackrounds}});
}

}  // namespace game
