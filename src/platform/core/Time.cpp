#include "platform/core/Time.h"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

double MonotonicSeconds() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// A frame that took longer than this (a debugger stop, a slow load) counts as this long, so that
// game time does not leap.
constexpr float kMaxFrameSeconds = 0.1f;

}  // namespace

Time::Time() : startSeconds_(MonotonicSeconds()) {}

double Time::realtimeSinceStartup() const {
    return MonotonicSeconds() - startSeconds_;
}

void Time::BeginFrame(float explicitDelta) {
    const double now = MonotonicSeconds();
    float dt = 0.0f;
    if (explicitDelta >= 0.0f) {
        dt = explicitDelta;
    } else if (fixed_ > 0.0f) {
        dt = fixed_;
    } else if (lastFrameSeconds_ >= 0.0) {
        dt = std::min(static_cast<float>(now - lastFrameSeconds_), kMaxFrameSeconds);
    } else {
        dt = 1.0f / 60.0f;
    }
    lastFrameSeconds_ = now;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
}

}  // namespace platform
