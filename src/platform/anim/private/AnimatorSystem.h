#pragma once

#include <vector>

#include "platform/core/World.h"

namespace platform {

class Animator;

// Advances every enabled animator once a frame, in the tween phase after the tweens, so that
// animator motions add to where the tweens have put things.
class AnimatorSystem final : public WorldService {
  public:
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem() override;
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t count() const { return animators_.size(); }

  private:
    void Advance();

    World& world_;
    HookBinding step_;
    std::vector<Animator*> animators_;  // enabled ones; each leaves the list when disabled
};

}  // namespace platform
