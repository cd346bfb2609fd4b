#pragma once

#include <filesystem>

#include "Game.h"
#include "platform/app/Modules.h"
#include "platform/core/World.h"

namespace bench {

// The whole game in a world of its own, as the scene scenarios play it: seeded, at 60 fixed frames a
// second, in a window without vsync (or offscreen), keeping its data in `data`.
struct GameStage {
    platform::World world;

    GameStage(bool headless, const std::filesystem::path& data) : world(Settings()) {
        platform::ModuleSettings modules;
        modules.headless = headless;
        modules.vsync = false;  // measure the game's own work, not the display's rate
        modules.dataDir = data;
        platform::InstallModules(world, modules);
        game::InstallGame(world);
    }

  private:
    static platform::WorldSettings Settings() {
        platform::WorldSettings settings;
        settings.seedFromClock = false;
        settings.seed = 1;
        settings.fixedDeltaTime = 1.0f / 60.0f;
        return settings;
    }
};

}  // namespace bench
