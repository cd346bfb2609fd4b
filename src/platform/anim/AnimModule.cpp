#include "platform/anim/AnimModule.h"

#include "platform/anim/TweenScheduler.h"
#include "platform/core/World.h"

namespace platform {

void InstallAnimModule(World& world) { world.AddService<TweenScheduler>(world); }

}  // namespace platform
