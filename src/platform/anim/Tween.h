#pragma once

#include <functional>
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/anim/TweenTable.h"

namespace platform {

class Object;

// A weak handle to one tween. Settings chain, as the tween is started:
//
//     tweens.Move(item.transform(), {x, y, 0}, 0.6f).SetEase(Ease::Linear).OnComplete([this] { Land(); });
//
// Once the tween has finished, was killed, or its transform is gone, the handle reads as not
// running and its setters do nothing. A handle never keeps a tween (or its scheduler) alive.
class Tween {
  public:
    Tween() = default;
    Tween(std::weak_ptr<TweenTable> table, TweenId id) : table_(std::move(table)), id_(id) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    Tween& SetEase(Ease ease);
    // Waits this long before it starts; it starts from wherever its transform is by then.
    Tween& SetDelay(float seconds);
    // Runs once, after the tween has landed on its end value; never for a killed tween.
    Tween& OnComplete(std::function<void()> onComplete);
    // Drops the tween, without completing it, when this object is destroyed: for completions
    // that call into an object other than the tweened one.
    Tween& LinkTo(const Object& owner);

    // Stops the tween; with complete, it first jumps to its end and runs its completion.
    void Kill(bool complete = false);

  private:
    std::weak_ptr<TweenTable> table_;
    TweenId id_;
};

}  // namespace platform
