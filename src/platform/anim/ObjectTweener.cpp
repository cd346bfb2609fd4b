/*
 * Turns each move, scale or punch of an object into one tween on its transform, run by the shared
 * scheduler. The requests differ only in property and goal, and all pass through Replace.
 */
#include "platform/anim/ObjectTweener.h"

#include "platform/anim/TweenScheduler.h"
#include "platform/anim/TweenTable.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

// ScaleTo and PunchScale both use LocalScale, so either one displaces the other, while a move and
// a scale can run together.
Tween ObjectTweener::Replace(SceneObject& object, TweenProperty property, TweenGoal goal, Vector3 value,
                             float seconds) {
    Transform& t = object.transform();
    // The old tween goes first, so a punch cut short has restored the scale before the new tween
    // starts.
    scheduler_.table().Replace(t, TweenFamily::Object, property);
    return scheduler_.Start(t, {property, goal, TweenFamily::Object, value, seconds, defaultEase_});
}

Tween ObjectTweener::MoveTo(SceneObject& object, Vector3 worldPosition, float seconds) {
    return Replace(object, TweenProperty::Position, TweenGoal::To, worldPosition, seconds);
}

Tween ObjectTweener::MoveBy(SceneObject& object, Vector3 worldOffset, float seconds) {
    return Replace(object, TweenProperty::Position, TweenGoal::By, worldOffset, seconds);
}

Tween ObjectTweener::ScaleTo(SceneObject& object, Vector3 localScale, float seconds) {
    return Replace(object, TweenProperty::LocalScale, TweenGoal::To, localScale, seconds);
}

Tween ObjectTweener::PunchScale(SceneObject& object, Vector3 amount, float seconds) {
    return Replace(object, TweenProperty::LocalScale, TweenGoal::Punch, amount, seconds);
}

int ObjectTweener::Stop(SceneObject& object) {
    return scheduler_.Kill(object.transform());
}

}  // namespace platform
