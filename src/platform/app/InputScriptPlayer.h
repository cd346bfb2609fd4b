#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/InputScript.h"
#include "platform/core/World.h"

namespace platform {

// Plays an input script into a world: at the start of every frame (its frame step) it queues
// the pointer and key events that the script's steps give for that frame. Timing follows the
// world's frames and game time only, so under a fixed frame time a script runs the same every time.
class InputScriptPlayer final : public WorldService {
  public:
    InputScriptPlayer(World& world, InputScript script);
    ~InputScriptPlayer() override;
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    const InputScript& script() const { return script_; }
    // Every step has run (or a quit step has).
    bool finished() const;
    bool quitRequested() const { return quit_; }
    // How many steps could not run (an object that is not there, no camera to aim through); each
    // was reported with its file and line, and skipped.
    int failedSteps() const { return failedSteps_; }
    // The screenshots asked for so far (plain file names), handed over once; whoever draws saves
    // them once the frame is drawn.
    std::vector<std::string> TakeScreenshotRequests();

  private:
    using Step = InputScriptStep;
    struct Gesture {
        const Step* step = nullptr;
        std::int64_t startFrame = 0;
        double startTime = 0.0;
        Vector2 from;
        Vector2 to;
        bool arrived = false;  // a drag that reached its end releases in the next frame
    };

    void ReadInput();
    void RunSteps(std::int64_t frame, double time);
    void Run(const Step& step, std::int64_t frame, double time);
    // Moves a tap or drag on; true once it has released.
    bool Continue(Gesture& g, std::int64_t frame, double time);
    void Wait(const Step::Duration& d);
    bool WaitIsOver(std::int64_t frame, double time) const;
    std::optional<Vector2> ToPixels(const Step::Point& p, const Step& step);
    void Press(Vector2 at);
    void MoveTo(Vector2 at);
    void Release(Vector2 at);

    World& world_;
    InputScript script_;
    HookBinding step_;
    std::size_t next_ = 0;
    bool started_ = false;
    // The frame and game time the last step happened at; waits count from there.
    std::int64_t anchorFrame_ = 0;
    double anchorTime_ = 0.0;
    // After a pointer or key step the next one runs in a later frame, unless a wait says otherwise.
    bool gapPending_ = false;
    bool waiting_ = false;
    std::int64_t dueFrame_ = 0;
    double dueTime_ = 0.0;
    bool dueBySeconds_ = false;
    std::optional<Gesture> gesture_;
    Vector2 pointer_;
    bool quit_ = false;
    int failedSteps_ = 0;
    std::vector<std::string> screenshots_;
};

}  // namespace platform
