#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Contact2D.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/TimedCall.h"

namespace platform {

class Behaviour;

namespace detail {
// Where a behaviour stands in one of the frame's tick lists. A behaviour switched off leaves a hole
// there until the list is compacted, and switched on again it takes the hole back: its place, and
// so its order among the others, stays. While the list is being walked, only a hole left in the
// same walk is taken back, so that switching off and on during the ticks neither skips a tick nor
// gives a second one, and a behaviour switched on during the walk first ticks in the next frame.
struct TickSlot {
    std::int32_t index = -1;
    std::int32_t hole = -1;
    std::uint32_t holeAge = 0;   // the compaction count when the hole was left
    std::uint32_t holeWalk = 0;  // the walk of the list it was left in; 0: outside a walk
};

// Which per-frame hooks a behaviour class overrides; the frame loop skips the others.
template <class T>
requires std::is_base_of_v<Behaviour, T>
struct TickHooksOf<T> {
    static TickHooks Get() {
        TickHooks h;
        h.start = !std::is_same_v<decltype(&T::OnStart), void (Behaviour::*)()>;
        h.update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        h.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        return h;
    }
};
}  // namespace detail

// A component that can be switched on and off and takes part in the frame: the base of the
// game's components. It runs step routines and timed calls, and hears pointer presses on its
// object's collider and 2D contacts.
class Behaviour : public ComponentClass<Behaviour, Component> {
  public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool enabledSelf() const override { return enabled_; }
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Frame hooks. OnStart runs once, in the first frame the behaviour is enabled, before its first
    // Update; LateUpdate runs after every Update of the frame. (The game's own classes use plain
    // names such as Start for their operations, so the engine's before-first-frame hook is OnStart.)
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // Pointer hooks, for the object whose collider the primary pointer pressed: the press, every
    // frame it is held, the release, and the release over the same object.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}

    // 2D contacts of this object's colliders.
    virtual void OnCollisionEnter2D(const Contact2D&) {}
    virtual void OnCollisionExit2D(const Contact2D&) {}
    virtual void OnTriggerEnter2D(const Contact2D&) {}
    virtual void OnTriggerExit2D(const Contact2D&) {}

    // Starts a routine; its first step runs at once. Routines stop when the object is deactivated
    // or destroyed. An inactive object cannot start one (an error line says so).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    std::size_t runningRoutineCount() const;

    // Timed calls of this behaviour's own member functions, in seconds of game time. They run
    // while the behaviour exists, enabled or not, and end with its destruction.
    template <class T>
    TimedCallHandle Invoke(void (T::*fn)(), float delay) {
        return ScheduleCall(MakeCall(fn), delay, -1.0f);
    }
    template <class T>
    TimedCallHandle InvokeRepeating(void (T::*fn)(), float delay, float period) {
        return ScheduleCall(MakeCall(fn), delay, period);
    }
    // Cancels every scheduled call of the function, or every call, or the one call.
    template <class T>
    void CancelInvoke(void (T::*fn)()) {
        CancelCallsWhere([&](const TimedCall& c) { return c.Calls(&fn, typeid(fn)); });
    }
    void CancelInvoke();
    void CancelInvoke(const TimedCallHandle& call);
    template <class T>
    bool IsInvoking(void (T::*fn)()) const {
        return AnyCallWhere([&](const TimedCall& c) { return c.Calls(&fn, typeid(fn)); });
    }
    bool IsInvoking() const;

  private:
    friend class Lifecycle;
    friend class RoutineScheduler;

    template <class T>
    static std::unique_ptr<TimedCall> MakeCall(void (T::*fn)()) {
        static_assert(std::is_base_of_v<Behaviour, T>,
                      "timed calls take the behaviour's own member functions");
        return std::make_unique<detail::MemberTimedCall<T>>(fn);
    }
    TimedCallHandle ScheduleCall(std::unique_ptr<TimedCall> call, float delay, float period);
    void CancelCallsWhere(const std::function<bool(const TimedCall&)>& match);
    bool AnyCallWhere(const std::function<bool(const TimedCall&)>& match) const;

    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    detail::TickSlot updateSlot_;
    detail::TickSlot lateUpdateSlot_;
    // The routines and timed calls it started (some may have ended since); made on the first one.
    struct Work {
        std::vector<RoutineHandle> routines;
        std::vector<TimedCallHandle> calls;
    };
    Work& work();
    std::unique_ptr<Work> work_;
};

}  // namespace platform
