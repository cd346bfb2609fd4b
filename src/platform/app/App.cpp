#include "platform/app/App.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/app/FrameLoop.h"
#include "platform/app/InputScriptPlayer.h"
#include "platform/app/Modules.h"
#include "platform/render/RenderService.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PersistentDataFolder.h"

namespace platform {
namespace {

// A missing seed becomes 0 with seedFromClock set, so an explicit seed of 0 still counts as
// chosen.
WorldSettings SettingsFrom(const AppOptions& o) {
    WorldSettings s;
    s.seedFromClock = !o.seed.has_value();
    s.seed = o.seed.value_or(0);
    s.fixedDeltaTime = o.fixedDeltaTime;
    return s;
}

}  // namespace

App::App(AppOptions options, FrameTimeReport::Clock::time_point started)
    : options_(std::move(options)),
      world_(std::make_unique<World>(SettingsFrom(options_))),
      frameTimes_(started) {
    // The terminal shows what needs a look; the log file, and --verbose, every line.
    world_->log().AddSink(std::make_shared<TerminalLogSink>(
        stderr, isatty(fileno(stderr)) != 0, options_.verbose ? LogLevel::Info : LogLevel::Warning));
    if (!options_.logFile.empty()) {
        auto file = std::make_shared<FileLogSink>(options_.logFile);
        if (file->isOpen()) {
            world_->log().AddSink(file);
        } else {
            world_->log().EngineError("cannot open the log file " + options_.logFile +
                                      "; logging to the terminal only");
        }
    }
    if (!options_.headless) GoHeadlessWithoutDisplay();
    InstallModules(*world_, options_.moduleSettings());
    if (RenderService* render = world_->TryGetService<RenderService>()) {
        hooks_.saveScreenshot = [render](const std::filesystem::path& file) {
            return render->SaveScreenshot(file);
        };
        hooks_.quitRequested = [render] { return render->quitRequested(); };
        hooks_.displayWaitMs = [render] { return render->lastFrame().displayWaitMs; };
    }
    if (SceneManager* scenes = world_->TryGetService<SceneManager>()) {
        hooks_.startSceneLoaded = [scenes] { return scenes->firstSceneLoaded(); };
    }
    if (!options_.script.empty()) {
        if (auto script = InputScript::Load(options_.script, world_->log())) {
            script_ = &world_->AddService<InputScriptPlayer>(*world_, std::move(*script));
        } else {
            scriptBroken_ = true;
        }
    }
}

App::~App() = default;

// Without a display SDL would draw a window that nobody sees, for ever: the run goes headless
// instead, and one frame long unless frames or a script were asked for.
void App::GoHeadlessWithoutDisplay() {
    std::string why;
    if (RenderService::DisplayAvailable(why)) return;
    options_.headless = true;
    const bool oneFrame = options_.frames < 0 && options_.script.empty();
    if (oneFrame) options_.frames = 1;
    world_->log().EngineWarning(
        "there is no display to open the window on (" + why + "); " +
        (oneFrame ? "stopping after one frame" : "running without a window and sound") +
        ". Without a display play a script (--headless --script FILE), or use a virtual "
        "one: xvfb-run -a make run");
}

std::filesystem::path App::screenshotFolder() const {
    return world_->GetService<PersistentDataFolder>().path();
}

int App::Run() {
    if (scriptBroken_) {
        world_->log().EngineError("the input script " + options_.script.string() +
                                  " has errors (see above); nothing was run");
        return kExitBadScript;
    }
    LoadStartScene();
    // A window keeps to about 60 frames a second even where the display does not pace it;
    // headless runs, and runs without vsync, go as fast as they can.
    const bool paced = !options_.headless && options_.vsync;
    loop_ = {[this] { return StepFrame(); }, [this] { return EndRun(); },
             [this](int exitCode) { return Exit(exitCode); }, [this] { world_->time().SkipPause(); }};
    return FrameLoop::Run(loop_, paced);
}

// One frame of the run; false once it is over: the frame limit, the end of the input script, a
// request to quit, or a start scene that did not load.
bool App::StepFrame() {
    if (quit_ || (options_.frames >= 0 && frame_ >= options_.frames)) return false;
    StepTimed();
    if (frame_++ == 0 && !StartSceneLoaded()) {
        endedEarly_ = Finish(kExitNoStartScene);
        return false;
    }
    AfterFrame();
    return true;
}

int App::EndRun() {
    if (endedEarly_) return *endedEarly_;
    if (!options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) screenshotFailed_ = true;
    return Finish(ExitCode());
}

int App::Exit(int exitCode) {
    world_->ShutDown();
    // In the browser the page stays, showing the last frame.
#if !defined(DRESSUP_SANITIZED) && !defined(__EMSCRIPTEN__)
    std::fflush(nullptr);
    std::_Exit(exitCode);
#endif
    return exitCode;
}

void App::StepTimed() {
    const auto start = FrameTimeReport::Clock::now();
    world_->Step();
    const auto end = FrameTimeReport::Clock::now();
    // The wait for the display is taken out of the frame's time: a step of 16.7 ms that waited 12
    // ms is recorded as 4.7 ms. The sleep in Run and the work of AfterFrame lie outside the
    // measured span.
    const double waited = hooks_.displayWaitMs ? hooks_.displayWaitMs() : 0.0;
    frameTimes_.AddFrame(end, std::chrono::duration<double, std::milli>(end - start).count() - waited);
}

// Writes the frame-time report when one was asked for; a report that cannot be written turns a
// clean exit into a failed one.
int App::Finish(int exitCode) {
    if (options_.statsFile.empty()) return exitCode;
    if (const std::string error = frameTimes_.Write(options_.statsFile); !error.empty()) {
        world_->log().EngineError("cannot write the frame-time report " + options_.statsFile.string() + ": " +
                                  error);
        // An earlier failure keeps its code: kExitOk becomes kExitStatsFailed, but
        // kExitScriptStepFailed stays as it is.
        return exitCode == kExitOk ? kExitStatsFailed : exitCode;
    }
    return exitCode;
}

bool App::StartSceneLoaded() {
    // Without a hook there is nothing to ask, and the scene counts as loaded.
    if (!hooks_.startSceneLoaded || hooks_.startSceneLoaded()) return true;
    const std::string which = options_.scene.empty() ? "the first scene of the build list"
                                                     : "the start scene \"" + options_.scene + "\"";
    world_->log().EngineError("stopping: " + which + " did not load (see above)");
    return false;
}

// A failed script step outranks a failed screenshot: when both happened, the result is
// kExitScriptStepFailed.
int App::ExitCode() {
    if (script_ != nullptr && script_->failedSteps() > 0) {
        world_->log().EngineError(std::to_string(script_->failedSteps()) +
                                  " of the steps of the input script " + options_.script.string() +
                                  " could not run (see above)");
        return kExitScriptStepFailed;
    }
    return screenshotFailed_ ? kExitScreenshotFailed : kExitOk;
}

void App::LoadStartScene() {
    // A hook replaces the scene manager entirely, so that service is required only when no hook is
    // set.
    if (hooks_.loadStartScene) {
        hooks_.loadStartScene(options_.scene);
        return;
    }
    auto& scenes = world_->GetService<SceneManager>();
    if (options_.scene.empty()) {
        scenes.LoadFirstScene();
    } else {
        scenes.LoadScene(options_.scene);
    }
}

// Once a frame is done and drawn: screenshots asked for in it, then whether to go on.
void App::AfterFrame() {
    const Input& input = world_->input();
    if (script_ != nullptr) {
        // Requests are served before the finished() check, so a screenshot asked for in the
        // script's last frame is still written.
        for (const std::string& name : script_->TakeScreenshotRequests()) {
            if (!SaveScreenshot(screenshotFolder() / name)) screenshotFailed_ = true;
        }
        if (script_->finished()) quit_ = true;
    }
    // A failed key screenshot is logged but leaves the exit code alone, unlike one asked for by
    // the script or by --screenshot.
    if (input.GetKeyDown(kScreenshotKey)) SaveScreenshot(NewScreenshotName());
    if (input.GetKeyDown(kQuitKey)) quit_ = true;
    if (hooks_.quitRequested && hooks_.quitRequested()) quit_ = true;
}

std::filesystem::path App::NewScreenshotName() const {
    const std::filesystem::path folder = screenshotFolder();
    const std::string stamp = fmt::format("{:%Y-%m-%d_%H-%M-%S}", fmt::localtime(std::time(nullptr)));
    std::filesystem::path file = folder / ("screenshot_" + stamp + ".png");
    std::error_code ec;
    // The stamp is only exact to the second, so a second shot within it gets the ending _2, the
    // next _3. If the lookup itself fails, exists() gives false and the loop ends with the current
    // name.
    for (int n = 2; std::filesystem::exists(file, ec); ++n) {
        file = folder / fmt::format("screenshot_{}_{}.png", stamp, n);
    }
    return file;
}

bool App::SaveScreenshot(const std::filesystem::path& file) {
    if (!hooks_.saveScreenshot) {
        world_->log().EngineError("cannot save the screenshot " + file.string() +
                                  ": this build draws nothing yet");
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The hook says why it could not.
    if (!hooks_.saveScreenshot(file)) return false;
    world_->log().EngineInfo("screenshot saved to " + file.string());
    return true;
}

}  // namespace platform
