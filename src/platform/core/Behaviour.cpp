#include "platform/core/Behaviour.h"

#include <algorithm>

#include "platform/core/Lifecycle.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TimedCalls.h"
#include "platform/core/World.h"

namespace platform {

Behaviour::~Behaviour() {
    // Frames of routines still held here are released with the states.
    for (auto& r : routines_)
        r->owner = nullptr;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    world().lifecycle().EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && sceneObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!sceneObject().activeInHierarchy() || !IsAlive()) {
        world().log().EngineError("cannot start a routine on " + ToString(*this) +
                                  ": its object is inactive; activate it first");
        return {};
    }
    RoutineScheduler& scheduler = world().routines();
    auto state = scheduler.Create(std::move(routine), *this);
    routines_.push_back(state);
    RoutineHandle handle(state);
    scheduler.Resume(state);
    return handle;
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (auto state = handle.lock(); state && state->owner == this) world().routines().Stop(*state);
}

void Behaviour::StopAllCoroutines() {
    // Stopping releases states; take them out first so that the list is not changed underfoot.
    auto states = std::move(routines_);
    routines_.clear();
    for (auto& s : states)
        world().routines().Stop(*s);
}

void Behaviour::ForgetRoutine(const RoutineState* state) {
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [&](const auto& s) { return s.get() == state; });
    if (it != routines_.end()) routines_.erase(it);
}

void Behaviour::ScheduleCall(const HandlerKey& key, std::function<void()> fn, float delay, float period) {
    world().timedCalls().Schedule(*this, key, std::move(fn), delay, period);
}

void Behaviour::CancelCall(const HandlerKey& key) {
    world().timedCalls().Cancel(*this, key);
}

void Behaviour::CancelInvoke() {
    world().timedCalls().CancelAll(*this);
}

bool Behaviour::IsCallScheduled(const HandlerKey& key) const {
    return world().timedCalls().IsScheduled(*this, &key);
}

bool Behaviour::IsInvoking() const {
    return world().timedCalls().IsScheduled(*this, nullptr);
}

}  // namespace platform
