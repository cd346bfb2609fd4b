/*
 * Builds a world that plays the game without a window or sound device: drivers and settings are
 * fixed first, then the engine's modules go in, then the game, and the caller owns the result.
 */
#include "HeadlessGame.h"

#include <cstdlib>

#include "Game.h"
#include "platform/app/Modules.h"

namespace soak {

std::unique_ptr<platform::World> StartHeadlessGame(const std::filesystem::path& dataFolder,
                                                   std::uint64_t seed, platform::Screen screen,
                                                   bool fillFrames) {
    // The final 0 keeps a value already in the environment, so a driver chosen outside wins over
    // these two.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::WorldSettings settings;
    settings.seedFromClock = false;
    settings.seed = seed;
    settings.fixedDeltaTime = 1.0f / 60.0f;
    settings.screen = screen;
    auto world = std::make_unique<platform::World>(settings);
    platform::ModuleSettings modules = platform::ModuleSettings::Headless();
    modules.dataDir = dataFolder;
    modules.fillUnseenFrames = fillFrames;
    platform::InstallModules(*world, modules);
    game::InstallGame(*world);
    return world;
}

}  // namespace soak
