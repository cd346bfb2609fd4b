#pragma once

namespace platform {

class World;

// Installs particle effects into a world: their simulation in the frame's particle step and the
// ParticleSystem component class. Drawing them is the render service's part.
void InstallParticleModule(World& world);

}  // namespace platform
