#include "RoutineScheduler.h"

#include "TakeOut.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
// Game time is a sum of frame lengths; allow for its rounding when a wait ends exactly on a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Frames of routines still held go with their states; their owners are gone already.
    for (auto& s : states_)
        s->owner = nullptr;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour& owner) {
    auto state = std::make_unique<RoutineState>();
    state->top = routine.Release();
    state->top.promise().state = state.get();
    state->current = state->top;
    state->scheduler = this;
    state->owner = &owner;
    state->place = states_.size();
    handles_.Add(*state);
    RoutineState& s = *state;
    states_.push_back(std::move(state));
    const RoutineHandle handle(&s);
    owner.work().routines.push_back(handle);
    Resume(s);
    return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.done || state.stopped || state.running) return;
    Behaviour* owner = state.owner;
    if (owner == nullptr || !owner->IsAlive() || !owner->sceneObject().activeInHierarchy()) {
        Stop(state);
        return;
    }
    state.wait = RoutineWait::None;
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.done || state.stopped) Finish(state);
}

void RoutineScheduler::Stop(RoutineState& state) {
    state.stopped = true;
    state.until = nullptr;
    if (!state.running) Finish(state);
}

// The routine ended or was stopped and is not running: its owner forgets it and its frames go.
void RoutineScheduler::Finish(RoutineState& state) {
    if (Behaviour* b = state.owner) {
        state.owner = nullptr;
        std::erase_if(b->work().routines,
                      [&](const RoutineHandle& h) { return h.Get() == &state || !h.IsValid(); });
    }
    // Its frames go with it, at the end of this function.
    const std::unique_ptr<RoutineState> gone = detail::TakeOut(states_, state.place, &RoutineState::place);
}

void RoutineScheduler::Wait(RoutineState& state, std::coroutine_handle<> current, RoutineWait wait,
                            double seconds, std::function<bool()> until) {
    state.current = current;
    if (state.stopped) return;
    state.wait = wait;
    state.waitFrame = time_.frameCount();
    state.wakeTime = time_.time() + seconds;
    state.until = std::move(until);
    (wait == RoutineWait::EndOfFrame ? endOfFrame_ : timed_).emplace_back(&state);
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    if (time_.frameCount() <= s.waitFrame) return false;
    switch (s.wait) {
        case RoutineWait::Frame:
            return true;
        case RoutineWait::Seconds:
            return time_.time() + kTimeSlack >= s.wakeTime;
        case RoutineWait::Until:
            return !s.until || s.until();
        default:
            return false;
    }
}

void RoutineScheduler::ResumeTimed() {
    std::vector<RoutineHandle> batch;
    batch.swap(timed_);
    std::vector<RoutineHandle> waiting;
    for (const RoutineHandle& handle : batch) {
        RoutineState* s = handle.Get();
        if (s == nullptr || s->stopped || s->done) continue;
        if (Ready(*s)) {
            Resume(*s);
        } else {
            waiting.push_back(handle);
        }
    }
    // Routines that began a wait during this pass come after the ones still waiting from before.
    waiting.insert(waiting.end(), timed_.begin(), timed_.end());
    timed_ = std::move(waiting);
}

void RoutineScheduler::ResumeEndOfFrame() {
    std::vector<RoutineHandle> batch;
    batch.swap(endOfFrame_);
    for (const RoutineHandle& handle : batch) {
        if (RoutineState* s = handle.Get(); s != nullptr && !s->stopped && !s->done) Resume(*s);
    }
}

}  // namespace platform
