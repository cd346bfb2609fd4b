#pragma once

#include <cstdint>

namespace platform {

// The clock of the frame loop. Game time advances by the frame time; a fixed frame time makes
// tests and scripted runs repeatable.
class Time {
  public:
    // Seconds the current frame stands for.
    float deltaTime() const { return deltaTime_; }
    // Seconds of game time since start, at the beginning of the current frame.
    double time() const { return time_; }
    // Seconds of wall-clock time since the world was made.
    double realtimeSinceStartup() const;
    // Frames begun so far; 1 during the first frame.
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }

    // When set, every frame lasts exactly this long, whatever the wall clock says.
    void SetFixedDeltaTime(float seconds) { fixed_ = seconds; }
    void ClearFixedDeltaTime() { fixed_ = 0.0f; }
    bool hasFixedDeltaTime() const { return fixed_ > 0.0f; }

    // Begins a frame: with no explicit length the fixed frame time or the wall clock decides.
    void BeginFrame(float explicitDelta = -1.0f);
    // The wall-clock time since the last frame was a pause (the page was hidden): it does not
    // count, and the next frame goes on where the last one stopped, one 60th of a second later.
    void SkipPause() { lastFrameSeconds_ = -1.0; }

    Time();

  private:
    double startSeconds_ = 0.0;
    double lastFrameSeconds_ = -1.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    std::int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
    float fixed_ = 0.0f;
};

}  // namespace platform
