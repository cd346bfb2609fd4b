#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class Behaviour;
class HandlePool;
class Time;

// One scheduled call of a behaviour's member function. The world's timed calls own it until it
// has run for the last time or is cancelled; the behaviour and callers hold handles.
class TimedCall : public Handled {
  public:
    virtual ~TimedCall();
    TimedCall(const TimedCall&) = delete;
    TimedCall& operator=(const TimedCall&) = delete;

    Behaviour* owner() const;
    double due() const { return due_; }
    // Whether it calls this member function (of type `fnType`, pointed at by `fn`).
    virtual bool Calls(const void* fn, const std::type_info& fnType) const = 0;

  protected:
    TimedCall() = default;

  private:
    friend class TimedCalls;
    virtual void Run(Behaviour& owner) = 0;

    Ref<Behaviour> owner_;
    double due_ = 0.0;
    double period_ = -1.0;
    std::uint64_t order_ = 0;  // when it was scheduled: of two calls due at once, the earlier goes first
    bool cancelled_ = false;
};

// A handle to a timed call: valid while the call is still to run.
using TimedCallHandle = Ref<TimedCall>;

namespace detail {
template <class T>
class MemberTimedCall final : public TimedCall {
  public:
    explicit MemberTimedCall(void (T::*fn)()) : fn_(fn) {}
    bool Calls(const void* fn, const std::type_info& fnType) const override {
        return fnType == typeid(fn_) && *static_cast<const decltype(fn_)*>(fn) == fn_;
    }

  private:
    void Run(Behaviour& owner) override { (static_cast<T&>(owner).*fn_)(); }
    void (T::*fn_)();
};
}  // namespace detail

// Calls of behaviours' member functions after a delay, once or repeatedly, in game time. The calls
// wait in a heap ordered by due time, then by the order they were scheduled in, so that a frame
// runs the calls that fell due in it earliest first at a cost of log n each.
class TimedCalls {
  public:
    TimedCalls(const Time& time, HandlePool& handles) : time_(time), handles_(handles) {}
    TimedCalls(const TimedCalls&) = delete;
    TimedCalls& operator=(const TimedCalls&) = delete;
    ~TimedCalls();

    // A period below zero calls once; zero calls every frame.
    TimedCallHandle Schedule(Behaviour& owner, std::unique_ptr<TimedCall> call, float delay, float period);
    void Cancel(const TimedCallHandle& call);

    // Runs every call that is due, earliest first; a repeating call runs once for each period that
    // has passed. Calls scheduled by the calls run here wait for the next frame.
    void RunDue();

    std::size_t count() const { return heap_.size() + scheduledDuringRun_.size() - cancelledWaiting_; }

  private:
    struct Later {
        bool operator()(const std::unique_ptr<TimedCall>& a, const std::unique_ptr<TimedCall>& b) const {
            return a->due_ != b->due_ ? a->due_ > b->due_ : a->order_ > b->order_;
        }
    };

    void Push(std::unique_ptr<TimedCall> call);
    std::unique_ptr<TimedCall> PopFirst();
    void DropCancelledIfMany();

    const Time& time_;
    HandlePool& handles_;
    std::vector<std::unique_ptr<TimedCall>> heap_;
    std::vector<std::unique_ptr<TimedCall>> scheduledDuringRun_;
    std::size_t cancelledWaiting_ = 0;  // cancelled calls still in the heap, dropped when they surface
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
};

}  // namespace platform
