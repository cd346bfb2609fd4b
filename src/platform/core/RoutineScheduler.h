#pragma once

#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Time;

// Resumes waiting step routines at their two places in the frame: after the frame ticks (waits
// for a frame, for seconds, until a condition) and after drawing (waits for the end of the frame).
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Makes the bookkeeping of a routine that the owner is about to keep; it has not run yet.
    std::shared_ptr<RoutineState> Create(Routine routine, Behaviour& owner);
    // Runs a routine until its next wait, then tidies up if it ended or was stopped meanwhile.
    void Resume(const std::shared_ptr<RoutineState>& state);
    // Stops a routine; one that is running now stops at its next wait.
    void Stop(RoutineState& state);

    void ResumeTimed();
    void ResumeEndOfFrame();

    // Called by the waits.
    void Wait(RoutineState& state, std::coroutine_handle<> current, RoutineWait wait, double seconds = 0.0,
              std::function<bool()> until = {});

    std::size_t waitingCount() const { return timed_.size() + endOfFrame_.size(); }

  private:
    bool Ready(const RoutineState& s) const;

    const Time& time_;
    std::vector<std::weak_ptr<RoutineState>> timed_;
    std::vector<std::weak_ptr<RoutineState>> endOfFrame_;
};

}  // namespace platform
