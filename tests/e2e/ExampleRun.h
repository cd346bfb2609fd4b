#pragma once

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "support/TempFolder.h"
#include "util/JsonData.h"
#include "wardrobe/CharacterSavedParams.h"

namespace game::e2e {

struct Rgb {
    int r, g, b;
};

// A screenshot of a run, read back from its data folder.
class Picture {
  public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The pixel at a fraction of the picture, from its top left.
    Rgb At(float x, float y) const {
        const int px = static_cast<int>(x * static_cast<float>(surface_->w));
        const int py = static_cast<int>(y * static_cast<float>(surface_->h));
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch;
        const std::uint8_t* p = row + px * 3;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

// From the map's start through the gear and the parental gate into the parents' corner: with the
// seed 1 and a frame every tenth of a second the gate names six, one, eight.
inline constexpr const char* kIntoTheMapsCorner =
    "wait 1s\n"
    "tap object ButtonParents\n"
    "wait 1s\n"
    "press object ButtonHold\n"
    "wait 3.5s\n"
    "release\n"
    "wait 0.5s\n"
    "tap object Key_6\n"
    "tap object Key_1\n"
    "tap object Key_8\n"
    "wait 1s\n";

// What a screenshot should show at one place: a colour test and its description.
struct Look {
    const char* shot;
    float x, y;  // where to look, as fractions from the top left
    bool (*seen)(Rgb);
    const char* what;
};

// An example script of docs/examples played headless through the executable's own loop, with the
// seed 1: by default from the first scene of the build list (the map), with a frame every tenth of
// a second (scripts count in seconds of game time) and a fresh data folder that keeps its
// screenshots.
class ExampleRun {
  public:
    struct Settings {
        std::filesystem::path data;  // empty: a fresh folder, removed with the run
        std::string scene;           // empty: the first of the build list
        float frameSeconds = 0.1f;
        bool debugKeys = false;  // as with --debug-keys
    };

    explicit ExampleRun(const std::string& script, const std::string& scene = {})
        : ExampleRun(script, Settings{.data = {}, .scene = scene}) {}
    ExampleRun(const std::string& script, const Settings& settings)
        : data_(settings.data.empty() ? folder_.path() : settings.data),
          app_(Options(data_, script, settings)) {
        InstallGame(app_.world());
        app_.world().log().AddSink(log_);
    }

    platform::App& app() { return app_; }
    platform::World& world() { return app_.world(); }
    const std::filesystem::path& data() const { return data_; }
    const std::vector<platform::LogLine>& logLines() const { return log_->lines(); }
    int Run() { return app_.Run(); }

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& line : log_->lines()) {
            if (line.level == platform::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

    // The analytics events the run sent, one JSON line each.
    std::vector<std::string> AnalyticsEvents() {
        std::ifstream in(world().GetService<platform::AnalyticsSdk>().file());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The items a character's outfit file names, in its order.
    std::vector<std::string> SavedOutfit(const std::string& character) const {
        std::vector<std::string> names;
        for (const auto& c :
             JsonData::LoadFile<CharacterSavedParams>((data() / "Characters" / character).string())
                 .list_Clothes)
            names.push_back(c.clothName);
        return names;
    }

    // Opens each screenshot and names every place that does not show what it should.
    std::vector<std::string> Unseen(const std::vector<Look>& looks) const {
        std::vector<std::string> faults;
        for (const Look& look : looks) {
            const Picture picture(data() / (std::string(look.shot) + ".png"));
            if (!picture.loaded()) {
                faults.push_back(std::string(look.shot) + " was not written");
                continue;
            }
            if (picture.width() != 1280 || picture.height() != 720) {
                faults.push_back(std::string(look.shot) + " is not 1280 x 720");
                continue;
            }
            const Rgb c = picture.At(look.x, look.y);
            if (!look.seen(c)) {
                faults.push_back(std::string(look.shot) + " should show " + look.what + "; the pixel is " +
                                 std::to_string(c.r) + ", " + std::to_string(c.g) + ", " +
                                 std::to_string(c.b));
            }
        }
        return faults;
    }

  private:
    static platform::AppOptions Options(const std::filesystem::path& data, const std::string& script,
                                        const Settings& settings) {
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = settings.frameSeconds;
        options.seed = 1;
        options.dataDir = data;
        options.scene = settings.scene;
        options.debugKeys = settings.debugKeys;
        options.script = std::filesystem::path(DRESSUP_SOURCE_DIR) / script;
        return options;
    }

    platform::testing::TempFolder folder_{"dressup-e2e-"};
    std::filesystem::path data_;
    platform::App app_;
    std::shared_ptr<platform::CaptureLogSink> log_ = std::make_shared<platform::CaptureLogSink>();
};

}  // namespace game::e2e
