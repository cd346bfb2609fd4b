#include "platform/app/App.h"

#include "platform/app/Modules.h"
#include "platform/scene/SceneManager.h"

#include <unistd.h>

#include <chrono>
#include <thread>

namespace platform {
namespace {

WorldSettings SettingsFrom(const AppOptions& o) {
    WorldSettings s;
    s.seedFromClock = !o.seed.has_value();
    s.seed = o.seed.value_or(0);
    s.fixedDeltaTime = o.fixedDeltaTime;
    return s;
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)), world_(std::make_unique<World>(SettingsFrom(options_))) {
    world_->log().AddSink(std::make_shared<TerminalLogSink>(stderr, isatty(fileno(stderr)) != 0));
    if (!options_.logFile.empty()) {
        auto file = std::make_shared<FileLogSink>(options_.logFile);
        if (file->isOpen()) {
            world_->log().AddSink(file);
        } else {
            world_->log().EngineError("cannot open the log file " + options_.logFile + "; logging to the terminal only");
        }
    }
    ModuleSettings modules;
    modules.headless = options_.headless;
    InstallModules(*world_, modules);
    // The first scene of the build list takes over at the first frame.
    world_->GetService<SceneManager>().LoadFirstScene();
}

App::~App() = default;

int App::Run() {
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::microseconds(16667);
    for (int frame = 0; !quit_ && (options_.frames < 0 || frame < options_.frames); ++frame) {
        const auto start = Clock::now();
        world_->Step();
        // With nothing to wait on (no window, no vsync) keep to about 60 frames a second, except
        // in headless runs, which go as fast as they can.
        if (!options_.headless) std::this_thread::sleep_until(start + frameBudget);
    }
    return 0;
}

}  // namespace platform
