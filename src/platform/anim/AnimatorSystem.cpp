#include "AnimatorSystem.h"

#include "platform/anim/Animator.h"

namespace platform {

AnimatorSystem::AnimatorSystem(World& world) : world_(world) {
    step_ = world_.frameSteps().advanceAnimators.Fill([this] { Advance(); });
}

AnimatorSystem::~AnimatorSystem() {}

void AnimatorSystem::Add(Animator& animator) {
    if (animator.systemSlot_ >= 0) return;
    animator.systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    const int slot = animator.systemSlot_;
    if (slot < 0) return;
    // The order of animators does not matter: each one touches only its own targets.
    animators_[static_cast<std::size_t>(slot)] = animators_.back();
    animators_[static_cast<std::size_t>(slot)]->systemSlot_ = slot;
    animators_.pop_back();
    animator.systemSlot_ = -1;
}

void AnimatorSystem::Advance() {
    // Advancing runs no game code, so no animator is enabled or disabled during the walk.
    const float dt = world_.time().deltaTime();
    for (Animator* a : animators_)
        a->Advance(dt);
}

}  // namespace platform
