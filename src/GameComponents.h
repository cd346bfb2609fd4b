#pragma once

namespace platform {
class ComponentRegistry;
}

namespace game {

// Makes every game component class known to scene files.
void RegisterGameComponents(platform::ComponentRegistry& registry);

}  // namespace game
