#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/AppHooks.h"
#include "platform/app/AppOptions.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/FrameTimeReport.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"

namespace platform {

class InputScriptPlayer;

// The running program: a world set up from the command line, and the loop that steps it.
class App {
  public:
    static constexpr Key kQuitKey = Key::Escape;
    static constexpr Key kScreenshotKey = Key::F12;

    // The program's exit codes.
    static constexpr int kExitOk = 0;
    static constexpr int kExitScreenshotFailed = 1;  // a screenshot could not be written
    static constexpr int kExitUsage = 2;  // a bad option, or (below) a bad input script; nothing ran
    static constexpr int kExitBadScript = kExitUsage;  // the input script could not be read
    static constexpr int kExitNoStartScene = 3;        // the start scene did not load; one frame ran
    static constexpr int kExitScriptStepFailed = 4;    // a script step could not run (an unknown object)
    static constexpr int kExitStatsFailed = 5;         // the frame-time report could not be written

    // `started` is when the program started, which the report's first-frame time counts from.
    explicit App(AppOptions options,
                 FrameTimeReport::Clock::time_point started = FrameTimeReport::Clock::now());
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    World& world() { return *world_; }
    AppHooks& hooks() { return hooks_; }
    const AppOptions& options() const { return options_; }
    // The scene to start in, handed to hooks().loadStartScene; empty: the first of the build list.
    const std::string& startScene() const { return options_.scene; }
    // Where F12 and script screenshots go.
    std::filesystem::path screenshotFolder() const;

    // Steps frames until the frame limit, the end of the input script, or a request to quit
    // (window close, the script's quit step, the quit key); then writes the --screenshot and the
    // --stats report. Returns
    // the program's exit code (above); a run whose start scene does not load stops after the
    // first frame.
    int Run();
    // Ends the program with this exit code once Run is over: the world shuts down (the scene's
    // last steps, and what they stored goes to disk), then the process leaves at once, with the
    // memory, the window and the sound device left for the system to take back, which spares
    // their teardown. In builds with sanitizers it returns the code instead, for the caller's full
    // teardown, so that the leak check still sees everything.
    int Exit(int exitCode);
    const FrameTimeReport& frameTimes() const { return frameTimes_; }
    void RequestQuit() { quit_ = true; }

  private:
    void GoHeadlessWithoutDisplay();
    void LoadStartScene();
    bool StartSceneLoaded();
    bool StepFrame();
    int EndRun();
    void AfterFrame();
    void StepTimed();
    int Finish(int exitCode);
    int ExitCode();
    bool SaveScreenshot(const std::filesystem::path& file);
    std::filesystem::path NewScreenshotName() const;

    AppOptions options_;
    std::unique_ptr<World> world_;
    AppHooks hooks_;
    FrameTimeReport frameTimes_;
    InputScriptPlayer* script_ = nullptr;
    bool scriptBroken_ = false;
    bool screenshotFailed_ = false;
    bool quit_ = false;
    FrameLoop::Steps loop_;  // the browser's loop keeps using them after Run has left
    int frame_ = 0;
    std::optional<int> endedEarly_;  // the exit code of a run that stopped before its end
};

}  // namespace platform
