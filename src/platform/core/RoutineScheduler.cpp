#include "platform/core/RoutineScheduler.h"

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
// Game time is a sum of frame lengths; allow for its rounding when a wait ends exactly on a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

std::shared_ptr<RoutineState> RoutineScheduler::Create(Routine routine, Behaviour& owner) {
    auto state = std::make_shared<RoutineState>();
    state->top = routine.Release();
    state->top.promise().state = state.get();
    state->current = state->top;
    state->scheduler = this;
    state->owner = &owner;
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done || state->stopped || state->running) return;
    Behaviour* owner = state->owner;
    if (owner == nullptr || !owner->IsAlive() || !owner->sceneObject().activeInHierarchy()) {
        Stop(*state);
        return;
    }
    const auto keep = state;  // the routine may stop itself, or its owner, while it runs
    keep->wait = RoutineWait::None;
    keep->running = true;
    keep->current.resume();
    keep->running = false;
    if ((keep->done || keep->stopped) && keep->owner != nullptr) {
        Behaviour* b = keep->owner;
        keep->owner = nullptr;
        b->ForgetRoutine(keep.get());
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    state.stopped = true;
    state.until = nullptr;
    if (Behaviour* b = state.owner) {
        state.owner = nullptr;
        b->ForgetRoutine(&state);  // may release the state, and with it the routine's frame
    }
}

void RoutineScheduler::Wait(RoutineState& state, std::coroutine_handle<> current, RoutineWait wait,
                            double seconds, std::function<bool()> until) {
    state.current = current;
    if (state.stopped) return;
    state.wait = wait;
    state.waitFrame = time_.frameCount();
    state.wakeTime = time_.time() + seconds;
    state.until = std::move(until);
    (wait == RoutineWait::EndOfFrame ? endOfFrame_ : timed_).push_back(state.weak_from_this());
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
    std::vector<std::weak_ptr<RoutineState>> batch;
    batch.swap(timed_);
    std::vector<std::weak_ptr<RoutineState>> waiting;
    for (auto& weak : batch) {
        auto s = weak.lock();
        if (!s || s->stopped || s->done) continue;
        if (Ready(*s)) {
            Resume(s);
        } else {
            waiting.push_back(std::move(weak));
        }
    }
    // Routines that began a wait during this pass come after the ones still waiting from before.
    waiting.insert(waiting.end(), timed_.begin(), timed_.end());
    timed_ = std::move(waiting);
}

void RoutineScheduler::ResumeEndOfFrame() {
    std::vector<std::weak_ptr<RoutineState>> batch;
    batch.swap(endOfFrame_);
    for (auto& weak : batch) {
        if (auto s = weak.lock(); s && !s->stopped && !s->done) Resume(s);
    }
}

}  // namespace platform
