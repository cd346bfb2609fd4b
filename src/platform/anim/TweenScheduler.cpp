/*
 * Turns requests to move or scale a transform into TweenDefs and puts them into one shared table,
 * which holds the tweens' state. Start returns a handle made of the new id and a weak pointer to
 * that table. The tweens progress when the world runs the frame step filled in by the constructor.
 */
#include "platform/anim/TweenScheduler.h"

#include "platform/anim/TweenTable.h"

namespace platform {

TweenScheduler::TweenScheduler(World& world) : world_(world), table_(std::make_shared<TweenTable>()) {
    // The hook captures this; step_ is declared after table_, so it is destroyed before the table
    // the hook uses.
    step_ = world_.frameSteps().advanceTweens.Fill([this] { table_->Advance(world_.time().deltaTime()); });
}

TweenScheduler::~TweenScheduler() {}

Tween TweenScheduler::Start(Transform& transform, const TweenDef& def) {
    return {table_, table_->Add(transform, def)};
}

Tween TweenScheduler::Move(Transform& transform, Vector3 worldPosition, float seconds) {
    return Start(transform, {TweenProperty::Position, TweenGoal::To, TweenFamily::Transform, worldPosition,
                             seconds, kDefaultEase});
}

Tween TweenScheduler::MoveLocal(Transform& transform, Vector3 localPosition, float seconds) {
    return Start(transform, {TweenProperty::LocalPosition, TweenGoal::To, TweenFamily::Transform,
                             localPosition, seconds, kDefaultEase});
}

Tween TweenScheduler::Scale(Transform& transform, Vector3 localScale, float seconds) {
    return Start(transform, {TweenProperty::LocalScale, TweenGoal::To, TweenFamily::Transform, localScale,
                             seconds, kDefaultEase});
}

Tween TweenScheduler::Scale(Transform& transform, float uniformScale, float seconds) {
    return Scale(transform, Vector3{uniformScale, uniformScale, uniformScale}, seconds);
}

int TweenScheduler::Kill(Transform& transform, bool complete) {
    // Tweens started by a completion during this call survive it, as KillAll stops at the entry
    // count it began with.
    return table_->KillAll(transform, complete);
}

bool TweenScheduler::IsTweening(const Transform& transform) const {
    return table_->HasRunning(transform);
}

std::size_t TweenScheduler::runningCount() const {
    return table_->runningCount();
}

}  // namespace platform
