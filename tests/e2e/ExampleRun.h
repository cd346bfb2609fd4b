#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/app/App.h"

namespace game::testing {

// The game set up as the executable sets it up, headless with the seed 1 and a fixed frame time
// (60 frames a second unless told), to play an example script of docs/examples in a data folder;
// its error lines are kept.
class ExampleRun {
  public:
    struct Settings {
        std::string scene;  // empty: the first of the build list
        float frameSeconds = 1.0f / 60.0f;
    };

    ExampleRun(const std::string& example, const std::filesystem::path& data, const Settings& settings)
        : app_(Options(example, data, settings)) {
        InstallGame(app_.world());
        app_.world().log().AddSink(log_);
    }

    platform::App& app() { return app_; }
    platform::World& world() { return app_.world(); }
    int Run() { return app_.Run(); }

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& line : log_->lines()) {
            if (line.level == platform::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

  private:
    static platform::AppOptions Options(const std::string& example, const std::filesystem::path& data,
                                        const Settings& settings) {
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = settings.frameSeconds;
        options.seed = 1;
        options.dataDir = data;
        options.scene = settings.scene;
        options.script = std::filesystem::path(DRESSUP_SOURCE_DIR) / "docs/examples" / example;
        return options;
    }

    platform::App app_;
    std::shared_ptr<platform::CaptureLogSink> log_ = std::make_shared<platform::CaptureLogSink>();
};

}  // namespace game::testing
