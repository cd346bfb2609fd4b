#pragma once

#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class HandlePool;
class Time;

// Owns the world's running step routines and resumes the waiting ones at their two places in the
// frame: after the frame ticks (waits for a frame, for seconds, until a condition) and after
// drawing (waits for the end of the frame). A routine's bookkeeping goes as soon as it ends or is
// stopped, except while it is running, when it goes at its next wait.
class RoutineScheduler {
  public:
    RoutineScheduler(const Time& time, HandlePool& handles) : time_(time), handles_(handles) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Takes over a routine for its owner and runs its first step at once.
    RoutineHandle Start(Routine routine, Behaviour& owner);
    // Stops a routine; one that is running now stops at its next wait.
    void Stop(RoutineState& state);

    void ResumeTimed();
    void ResumeEndOfFrame();

    // Called by the waits.
    void Wait(RoutineState& state, std::coroutine_handle<> current, RoutineWait wait, double seconds = 0.0,
              std::function<bool()> until = {});

    std::size_t runningCount() const { return states_.size(); }
    std::size_t waitingCount() const { return timed_.size() + endOfFrame_.size(); }

  private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    bool Ready(const RoutineState& s) const;

    const Time& time_;
    HandlePool& handles_;
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::vector<RoutineHandle> timed_;
    std::vector<RoutineHandle> endOfFrame_;
};

}  // namespace platform
