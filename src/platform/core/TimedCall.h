#pragma once

#include <cstdint>
#include <typeinfo>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class Behaviour;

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

}  // namespace platform
