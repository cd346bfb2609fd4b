/*
 * Work posted from other threads collects in a list under a mutex until the frame's callback step
 * drains it, round by round.
 */
#include "platform/sdk/MainThreadQueue.h"

namespace platform {

MainThreadQueue::MainThreadQueue(World& world) : main_(std::this_thread::get_id()) {
    step_ = world.frameSteps().deliverCallbacks.Fill([this] { Drain(); });
}

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            // The lock covers only the swap, so running work may call Post without deadlocking.
            const std::lock_guard lock(mutex_);
            batch.swap(waiting_);
        }
        if (batch.empty()) return;
        for (auto& work : batch)
            work();
    }
}

}  // namespace platform
