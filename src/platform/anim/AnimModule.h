#pragma once

namespace platform {

class World;

// Installs tweening and animators into a world: the tween scheduler with its two interfaces
// (TweenScheduler, ObjectTweener), the animator system, and the Animator component class.
void InstallAnimModule(World& world);

}  // namespace platform
