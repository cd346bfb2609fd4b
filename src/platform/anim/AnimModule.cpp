#include "platform/anim/AnimModule.h"

#include "AnimatorSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ObjectTweener.h"
#include "platform/anim/TweenScheduler.h"
#include "platform/core/World.h"

namespace platform {

void InstallAnimModule(World& world) {
    // Animators are installed after the tweens so that, in the tween phase, they run after them.
    auto& scheduler = world.AddService<TweenScheduler>(world);
    world.AddService<ObjectTweener>(scheduler);
    world.AddService<AnimatorSystem>(world);
    world.componentTypes().Register<Animator>();
}

}  // namespace platform
