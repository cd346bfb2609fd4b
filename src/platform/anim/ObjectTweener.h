#pragma once

#include "platform/anim/Ease.h"
#include "platform/anim/Tween.h"
#include "platform/core/World.h"

namespace platform {

class SceneObject;
class TweenScheduler;

// The object interface of tweening: moves and scales of a scene object with one easing for all
// of them, set for the whole world (a board sets it before its pieces fall, another before a
// swap). A tween takes the easing that is set when it starts. A new move of an object replaces
// its running move, a new scale or punch its running scale or punch; the replaced ones do not
// complete, and a punch cut short first puts the scale back where it started.
//
//     auto& tweener = world().GetService<ObjectTweener>();
//     tweener.SetDefaultEase(Ease::OutBack);
//     tweener.MoveTo(piece, target, 0.8f);
class ObjectTweener final : public WorldService {
  public:
    static constexpr Ease kInitialEase = Ease::OutQuad;

    explicit ObjectTweener(TweenScheduler& scheduler) : scheduler_(scheduler) {}

    Ease defaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    // To a place in the world, or by an offset in world units from where it is when it starts.
    Tween MoveTo(SceneObject& object, Vector3 worldPosition, float seconds);
    Tween MoveBy(SceneObject& object, Vector3 worldOffset, float seconds);
    Tween ScaleTo(SceneObject& object, Vector3 localScale, float seconds);
    // Overshoots the local scale by the amount, springs back and forth, and ends on the scale it
    // started from.
    Tween PunchScale(SceneObject& object, Vector3 amount, float seconds);

    // Stops every tween of the object, of either interface, without completing them; gives the
    // number stopped.
    int Stop(SceneObject& object);

  private:
    Tween Replace(SceneObject& object, TweenProperty property, TweenGoal goal, Vector3 value, float seconds);

    TweenScheduler& scheduler_;
    Ease defaultEase_ = kInitialEase;
};

}  // namespace platform
