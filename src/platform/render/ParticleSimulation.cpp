#include "ParticleSimulation.h"

#include "platform/render/ParticleSystem.h"

namespace platform {

ParticleSimulation::ParticleSimulation(World& world) : world_(world) {
    step_ = world_.frameSteps().advanceParticles.Fill([this] { Advance(); });
}

void ParticleSimulation::Add(ParticleSystem& system) {
    if (system.simulationSlot_ >= 0) return;
    system.simulationSlot_ = static_cast<int>(systems_.size());
    systems_.push_back(&system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    const int slot = system.simulationSlot_;
    if (slot < 0) return;
    // Each system simulates only its own particles, so their order does not matter.
    systems_[static_cast<std::size_t>(slot)] = systems_.back();
    systems_[static_cast<std::size_t>(slot)]->simulationSlot_ = slot;
    systems_.pop_back();
    system.simulationSlot_ = -1;
}

void ParticleSimulation::Advance() {
    // Simulating runs no game code; the stop actions do (disabling an object calls its
    // components), so they are taken after the walk.
    const float dt = world_.time().deltaTime();
    std::vector<Ref<ParticleSystem>> done;
    for (ParticleSystem* s : systems_) {
        if (s->Simulate(dt)) done.emplace_back(s);
    }
    for (const Ref<ParticleSystem>& s : done) {
        if (ParticleSystem* system = s.Get()) system->TakeStopAction();
    }
}

}  // namespace platform
