/*
 * Adds the simulation service to a world and registers the component, whose OnEnable looks that
 * service up.
 */
#include "platform/render/ParticleModule.h"

#include "ParticleSimulation.h"
#include "platform/core/World.h"
#include "platform/render/ParticleSystem.h"

namespace platform {

void InstallParticleModule(World& world) {
    world.AddService<ParticleSimulation>(world);
    world.componentTypes().Register<ParticleSystem>();
}

}  // namespace platform
