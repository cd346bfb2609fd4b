/*
 * Switches a behaviour on and off and tracks the routines and timed calls it starts, while the
 * world's lifecycle, routine scheduler and timed-call queue do the actual running. The handles sit
 * in a Work record made on first use, so functions that only look or cancel return early when
 * there is none. A handle can outlast what it refers to, so the lists are never taken as a count
 * of live work: entries are resolved or tested first.
 */
#include "platform/core/Behaviour.h"

#include <algorithm>

#include "Lifecycle.h"
#include "RoutineScheduler.h"
#include "TimedCalls.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

Behaviour::Work& Behaviour::work() {
    if (!work_) work_ = std::make_unique<Work>();
    return *work_;
}

Behaviour::~Behaviour() {
    if (!work_) return;
    // Routines stop with their owner's destruction; these are of an owner that never had one.
    auto left = std::move(work_->routines);
    for (const RoutineHandle& h : left) {
        // The scheduler comes from the routine's own state because world() goes through the owning
        // object, which this behaviour may lack. The owner is cleared before the stop, so the
        // state no longer points at an object being destroyed.
        if (RoutineState* s = h.Get()) {
            s->owner = nullptr;
            s->scheduler->Stop(*s);
        }
    }
}

void Behaviour::SetEnabled(bool enabled) {
    // An unchanged value ends here, so the lifecycle hears of real changes only, and by then the
    // flag already holds the new value.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    world().lifecycle().EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && sceneObject().activeInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    // Only the object's active state and life count: a disabled behaviour on an active object can
    // still start routines.
    if (!sceneObject().activeInHierarchy() || !IsAlive()) {
        world().log().EngineError("cannot start a routine on " + ToString(*this) +
                                  ": its object is inactive; activate it first");
        return {};
    }
    return world().routines().Start(std::move(routine), *this);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    // A handle to an ended routine or to another behaviour's routine is ignored.
    if (RoutineState* state = handle.Get(); state != nullptr && state->owner == this)
        world().routines().Stop(*state);
}

void Behaviour::StopAllCoroutines() {
    // Stopping changes the list; take it out first so that it is not changed underfoot.
    if (!work_) return;
    auto handles = std::move(work_->routines);
    work_->routines.clear();
    for (const RoutineHandle& h : handles) {
        if (RoutineState* state = h.Get()) world().routines().Stop(*state);
    }
}

std::size_t Behaviour::runningRoutineCount() const {
    if (!work_) return 0;
    const auto& routines = work_->routines;
    return static_cast<std::size_t>(
        std::count_if(routines.begin(), routines.end(), [](const RoutineHandle& h) { return h.IsValid(); }));
}

TimedCallHandle Behaviour::ScheduleCall(std::unique_ptr<TimedCall> call, float delay, float period) {
    // Handles of calls that have run or were cancelled are dropped now and then.
    auto& calls = work().calls;
    // True at sizes 8, 16, 32 and so on, where a power of two shares no bits with the number below
    // it; 12 & 11 is 8, so 12 is passed over. Sweeping at doubling sizes keeps the cost per call
    // small.
    if (calls.size() >= 8 && (calls.size() & (calls.size() - 1)) == 0)
        std::erase_if(calls, [](const TimedCallHandle& h) { return !h.IsValid(); });
    TimedCallHandle handle = world().timedCalls().Schedule(*this, std::move(call), delay, period);
    calls.push_back(handle);
    return handle;
}

void Behaviour::CancelCallsWhere(const std::function<bool(const TimedCall&)>& match) {
    if (!work_) return;
    for (const TimedCallHandle& h : work_->calls) {
        if (const TimedCall* c = h.Get(); c != nullptr && match(*c)) world().timedCalls().Cancel(h);
    }
}

bool Behaviour::AnyCallWhere(const std::function<bool(const TimedCall&)>& match) const {
    if (!work_) return false;
    const auto& calls = work_->calls;
    return std::any_of(calls.begin(), calls.end(), [&](const TimedCallHandle& h) {
        const TimedCall* c = h.Get();
        return c != nullptr && match(*c);
    });
}

void Behaviour::CancelInvoke() {
    CancelCallsWhere([](const TimedCall&) { return true; });
    // The record is tested again because the cancelling above also returns quietly without one.
    if (work_) work_->calls.clear();
}

void Behaviour::CancelInvoke(const TimedCallHandle& call) {
    if (const TimedCall* c = call.Get(); c != nullptr && c->owner() == this)
        world().timedCalls().Cancel(call);
}

bool Behaviour::IsInvoking() const {
    return AnyCallWhere([](const TimedCall&) { return true; });
}

}  // namespace platform
