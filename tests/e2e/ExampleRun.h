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
#include "support/TempFolder.h"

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

// What a screenshot should show at one place: a colour test and its description.
struct Look {
    const char* shot;
    float x, y;  // where to look, as fractions from the top left
    bool (*seen)(Rgb);
    const char* what;
};

// An example script of docs/examples played headless through the executable's own loop, from
// the named scene (or the first scene of the build list, the map), with a frame every tenth of a second
// (scripts count in seconds of game time) and a fresh data folder that keeps its screenshots.
class ExampleRun {
  public:
    explicit ExampleRun(const std::string& script, const std::string& scene = {})
        : app_(Options(folder_.path(), script, scene)) {
        InstallGame(app_.world());
        app_.world().log().AddSink(log_);
    }

    platform::App& app() { return app_; }
    platform::World& world() { return app_.world(); }
    const std::filesystem::path& data() const { return folder_.path(); }
    const std::vector<platform::LogLine>& logLines() const { return log_->lines(); }

    // The lines of a text file the run wrote.
    static std::vector<std::string> Lines(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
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
                                        const std::string& scene) {
        platform::AppOptions options;
        options.scene = scene;
        options.headless = true;
        options.fixedDeltaTime = 0.1f;
        options.seed = 1;
        options.dataDir = data;
        options.script = std::filesystem::path(DRESSUP_SOURCE_DIR) / script;
        return options;
    }

    platform::testing::TempFolder folder_{"dressup-e2e-"};
    platform::App app_;
    std::shared_ptr<platform::CaptureLogSink> log_ = std::make_shared<platform::CaptureLogSink>();
};

}  // namespace game::e2e
