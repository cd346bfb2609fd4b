#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/TimedCall.h"

namespace platform {

class HandlePool;
class Time;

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
