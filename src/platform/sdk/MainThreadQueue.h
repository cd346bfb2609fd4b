#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/World.h"

namespace platform {

// Brings work from other threads (the SDKs' callbacks) into the frame loop: anything posted, from
// any thread, runs on the main thread at the next frame boundary, in the order it was posted.
class MainThreadQueue final : public WorldService {
  public:
    explicit MainThreadQueue(World& world);
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(std::function<void()> work);
    // Runs what is waiting, and what that posts in turn; the frame loop calls it.
    void Drain();

    bool IsMainThread() const { return std::this_thread::get_id() == main_; }

  private:
    std::thread::id main_;
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
    HookBinding step_;
};

}  // namespace platform
