#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/core/Screen.h"
#include "platform/core/World.h"

namespace soak {

// A world set up as the game's, headless, in a data folder of the run's own: 60 fixed frames a
// second, the seed for the game's random numbers, and the screen given. `fillFrames` false leaves
// the pixels of frames nobody looks at undrawn.
std::unique_ptr<platform::World> StartHeadlessGame(const std::filesystem::path& dataFolder,
                                                   std::uint64_t seed, platform::Screen screen,
                                                   bool fillFrames);

}  // namespace soak
