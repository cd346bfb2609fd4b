#pragma once

#include <span>
#include <string_view>

namespace platform {
class ComponentRegistry;
class World;
}  // namespace platform

namespace game {

// Makes every game component class known to scene files.
void RegisterGameComponents(platform::ComponentRegistry& registry);

// Sets a world up for the game: its component classes, and the services that start with the
// program (before the first scene loads, and once it has loaded).
void InstallGame(platform::World& world);

// The languages the game has texts in, by the names the device gives them ("Russian").
std::span<const std::string_view> Languages();

}  // namespace game
