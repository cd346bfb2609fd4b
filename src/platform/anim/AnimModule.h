#pragma once

namespace platform {

class World;

// Installs tweening into a world: the tween scheduler.
void InstallAnimModule(World& world);

}  // namespace platform
