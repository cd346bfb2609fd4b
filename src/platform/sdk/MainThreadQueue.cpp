#include "platform/sdk/MainThreadQueue.h"

namespace platform {

MainThreadQueue::MainThreadQueue(World& world) : world_(world), main_(std::this_thread::get_id()) {
    // At the frame boundary, so that what arrives is seen by the whole frame that follows.
    hook_ = world.AddPhaseHook(FramePhase::BeginFrame, [this] { Drain(); });
}

MainThreadQueue::~MainThreadQueue() {
    world_.RemovePhaseHook(hook_);
}

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    for (;;) {
        std::vector<std::function<void()>> batch;
        {
            const std::lock_guard lock(mutex_);
            batch.swap(waiting_);
        }
        if (batch.empty()) return;
        for (auto& work : batch)
            work();
    }
}

}  // namespace platform
