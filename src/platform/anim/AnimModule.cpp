#include "platform/anim/AnimModule.h"

#include "platform/anim/ObjectTweener.h"
#include "platform/anim/TweenScheduler.h"
#include "platform/core/World.h"

namespace platform {

void InstallAnimModule(World& world) {
    auto& scheduler = world.AddService<TweenScheduler>(world);
    world.AddService<ObjectTweener>(scheduler);
}

}  // namespace platform
