#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Ref.h"

namespace platform {

class Behaviour;
class RoutineScheduler;
struct RoutineState;

// A step routine: a coroutine that spreads work over frames. Write it as a member function that
// returns Routine and start it with Behaviour::StartCoroutine:
//
//     Routine Blink::IeBlink() {
//         for (;;) {
//             renderer->SetEnabled(!renderer->enabled());
//             co_await WaitForSeconds(0.5f);
//         }
//     }
//
// A routine can wait for the next frame, for seconds of game time, for the end of the frame, until
// a condition holds, or for another routine (`co_await IeOther();` runs it as one of its steps).
class Routine {
  public:
    struct promise_type {
        // At its end a routine hands control back to the routine it is a step of, if any.
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };

        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  // the routine that runs this one as a step

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    // Running a routine as a step of another: the outer one continues when the inner one ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// What a running routine waits for, and the frame its wait began in.
enum class RoutineWait { None, Frame, Seconds, EndOfFrame, Until };

// The bookkeeping of one started routine. The world's routine scheduler owns it, from the start
// until the routine ends or is stopped; everyone else holds a RoutineHandle.
struct RoutineState final : Handled {
    RoutineState() = default;
    ~RoutineState();
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;

    Routine::Handle top;
    std::coroutine_handle<> current;  // the innermost step now suspended
    RoutineScheduler* scheduler = nullptr;
    Behaviour* owner = nullptr;  // none once stopped
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0;
    double wakeTime = 0.0;
    std::function<bool()> until;
    std::size_t place = 0;  // in the scheduler's list of routines
    bool running = false;
    bool done = false;
    bool stopped = false;
};

// A handle to a started routine: valid while it runs, none once it has ended or been stopped.
// Stop it with StopCoroutine, or wait for it: `co_await handle;`.
using RoutineHandle = Ref<RoutineState>;

// Waits until a routine has ended or been stopped.
struct RoutineEndAwaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsValid(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline RoutineEndAwaiter operator co_await(const RoutineHandle& handle) {
    return RoutineEndAwaiter{handle};
}

// Resumes in the next frame, after the frame ticks.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time has reached the end of the wait.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the current frame, after drawing; from inside an end-of-frame step, at the
// end of the next frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in the first later frame in which the condition holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace platform
