#pragma once

#include <vector>

#include "platform/core/World.h"

namespace platform {

class ParticleSystem;

// Advances every enabled particle system once a frame, in the frame's particle step: after the
// tweens and animators, so that new particles start where their emitters ended up.
class ParticleSimulation final : public WorldService {
  public:
    explicit ParticleSimulation(World& world);
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

  private:
    void Advance();

    World& world_;
    HookBinding step_;
    std::vector<ParticleSystem*> systems_;  // enabled ones; each leaves the list when disabled
};

}  // namespace platform
