#pragma once

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <random>
#include <string>

#include "platform/app/App.h"

namespace game {

// One run of the executable's own loop in a fresh data folder, playing an example script from
// docs/examples at 60 fixed frames a second.
class ScriptedRun : public ::testing::Test {
  protected:
    ScriptedRun() {
        std::random_device rd;
        data = std::filesystem::temp_directory_path() / ("dressup-e2e-" + std::to_string(rd()));
    }
    ~ScriptedRun() override {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    platform::AppOptions OptionsFor(const std::string& example) const {
        platform::AppOptions options;
        options.headless = true;
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.seed = 1;
        options.dataDir = data;
        options.script = std::filesystem::path(DRESSUP_SOURCE_DIR) / "docs/examples" / example;
        return options;
    }

    // Every screenshot was written into the data folder as a whole 1280 x 720 picture.
    void ExpectScreenshots(std::initializer_list<const char*> shots) const {
        for (const char* shot : shots) {
            SDL_Surface* picture = IMG_Load((data / shot).c_str());
            ASSERT_NE(picture, nullptr) << shot;
            EXPECT_EQ(picture->w, 1280);
            EXPECT_EQ(picture->h, 720);
            SDL_FreeSurface(picture);
        }
    }

    std::filesystem::path data;
};

}  // namespace game
