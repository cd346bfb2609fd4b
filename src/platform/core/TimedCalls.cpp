#include "TimedCalls.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
constexpr double kTimeSlack = 1e-6;
// A repeating call that keeps falling behind (a period far below the frame time) catches up at
// most this many times a frame.
constexpr int kMaxCatchUp = 1000;
}  // namespace

TimedCall::~TimedCall() {
    HandlePool::Release(*this);
}

Behaviour* TimedCall::owner() const {
    return owner_.Get();
}

TimedCalls::~TimedCalls() = default;

TimedCallHandle TimedCalls::Schedule(Behaviour& owner, std::unique_ptr<TimedCall> call, float delay,
                                     float period) {
    call->owner_ = &owner;
    call->due_ = time_.time() + std::max(0.0f, delay);
    call->period_ = period;
    call->order_ = nextOrder_++;
    handles_.Add(*call);
    const TimedCallHandle handle(call.get());
    if (running_) {
        scheduledDuringRun_.push_back(std::move(call));
    } else {
        Push(std::move(call));
    }
    return handle;
}

void TimedCalls::Cancel(const TimedCallHandle& handle) {
    TimedCall* call = handle.Get();
    if (call == nullptr) return;
    // The call stays where it is until it surfaces; its handle ends now.
    call->cancelled_ = true;
    HandlePool::Release(*call);
    ++cancelledWaiting_;
    DropCancelledIfMany();
}

void TimedCalls::Push(std::unique_ptr<TimedCall> call) {
    heap_.push_back(std::move(call));
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

std::unique_ptr<TimedCall> TimedCalls::PopFirst() {
    std::pop_heap(heap_.begin(), heap_.end(), Later{});
    std::unique_ptr<TimedCall> first = std::move(heap_.back());
    heap_.pop_back();
    return first;
}

// Many cancelled calls waiting to surface would slow every push and pop; rebuild without them.
void TimedCalls::DropCancelledIfMany() {
    if (running_ || cancelledWaiting_ < 64 || cancelledWaiting_ * 2 < heap_.size()) return;
    std::erase_if(heap_, [](const auto& c) { return c->cancelled_; });
    std::make_heap(heap_.begin(), heap_.end(), Later{});
    cancelledWaiting_ = 0;
}

void TimedCalls::RunDue() {
    const double now = time_.time() + kTimeSlack;
    running_ = true;
    for (int guard = 0; guard < kMaxCatchUp * 16 && !heap_.empty(); ++guard) {
        if (heap_.front()->due_ > now && !heap_.front()->cancelled_) break;
        std::unique_ptr<TimedCall> call = PopFirst();
        if (call->cancelled_) {
            --cancelledWaiting_;
            continue;
        }
        Behaviour* owner = call->owner_.Get();
        if (owner == nullptr) continue;
        // The call runs outside the heap; a repeating one goes back in with its next due time.
        const bool repeats = call->period_ >= 0.0;
        if (call->period_ == 0.0) {
            call->due_ = time_.time() + 2 * kTimeSlack;  // every frame
        } else if (repeats) {
            call->due_ = std::max(call->due_ + call->period_, time_.time() - call->period_ * kMaxCatchUp);
        } else {
            HandlePool::Release(*call);
        }
        call->Run(*owner);
        if (!repeats) continue;
        if (call->cancelled_) {
            // Cancelled by its own run: it was counted as waiting, but it is here.
            --cancelledWaiting_;
            continue;
        }
        Push(std::move(call));
    }
    running_ = false;
    for (auto& call : scheduledDuringRun_) {
        if (call->cancelled_) {
            --cancelledWaiting_;
            continue;
        }
        Push(std::move(call));
    }
    scheduledDuringRun_.clear();
    DropCancelledIfMany();
}

}  // namespace platform
