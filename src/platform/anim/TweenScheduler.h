#pragma once

#include <cstddef>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/anim/Tween.h"
#include "platform/core/World.h"

namespace platform {

class Transform;
class TweenTable;

// The tweens of a world: moves and scales of transforms over a time with an easing, advanced in
// the tween phase of every frame by the frame time. This is the transform interface; the object
// interface (ObjectTweener) runs its tweens here too.
//
//     auto& tweens = world().GetService<TweenScheduler>();
//     tweens.Scale(look, 0.0f, 1.0f).SetEase(Ease::OutExpo);
//     tweens.Kill(transform());  // none of its tweens completes
//
// Tweens ease with OutQuad unless told otherwise, and run whether or not their object is active.
// Several tweens may drive the same value; the one started last wins each frame.
class TweenScheduler final : public WorldService {
  public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    explicit TweenScheduler(World& world);
    ~TweenScheduler() override;
    TweenScheduler(const TweenScheduler&) = delete;
    TweenScheduler& operator=(const TweenScheduler&) = delete;

    // To a place in the world, or relative to the parent.
    Tween Move(Transform& transform, Vector3 worldPosition, float seconds);
    Tween MoveLocal(Transform& transform, Vector3 localPosition, float seconds);
    // To a local scale, or to the same value on all three axes.
    Tween Scale(Transform& transform, Vector3 localScale, float seconds);
    Tween Scale(Transform& transform, float uniformScale, float seconds);

    // Stops every tween of the transform; their completions never run unless complete is set,
    // in which case each jumps to its end first. Gives the number stopped.
    int Kill(Transform& transform, bool complete = false);
    bool IsTweening(const Transform& transform) const;
    std::size_t runningCount() const;

    // Starts a tween of any kind; the interfaces build on it.
    Tween Start(Transform& transform, const TweenDef& def);
    TweenTable& table() { return *table_; }

  private:
    World& world_;
    std::shared_ptr<TweenTable> table_;
    HookBinding step_;
};

}  // namespace platform
