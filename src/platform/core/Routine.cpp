/*
 * Connects coroutine suspension to the scheduler. Awaiting a Routine runs it at once as a step
 * sharing the outer routine's RoutineState, and its end resumes the outer one directly. The wait
 * types instead hand the suspended step to the scheduler through Wait.
 */
#include "platform/core/Routine.h"

#include "RoutineScheduler.h"

namespace platform {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.state->current = p.continuation;
        return p.continuation;
    }
    // No outer step is left, so the whole routine is done; the noop handle returns control to
    // whoever resumed it.
    p.state->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    promise_type& inner = h_.promise();
    inner.state = outer.promise().state;
    inner.continuation = outer;
    inner.state->current = h_;
    return h_;
}

RoutineState::~RoutineState() {
    // Released first, so destructors run by top.destroy() find handles to this routine already
    // none.
    HandlePool::Release(*this);
    if (top) top.destroy();
}

namespace {
RoutineState& StateOf(Routine::Handle h) {
    return *h.promise().state;
}
}  // namespace

void WaitForFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->Wait(s, h, RoutineWait::Frame);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->Wait(s, h, RoutineWait::Seconds, seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->Wait(s, h, RoutineWait::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    s.scheduler->Wait(s, h, RoutineWait::Until, 0.0, condition);
}

void RoutineEndAwaiter::await_suspend(Routine::Handle h) const {
    RoutineState& s = StateOf(h);
    // Holds only a weak handle, so a target stopped early also ends the wait.
    s.scheduler->Wait(s, h, RoutineWait::Until, 0.0, [t = target] { return !t.IsValid(); });
}

}  // namespace platform
