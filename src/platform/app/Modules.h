#pragma once

#include <filesystem>
#include <string>

#include "platform/sdk/DesktopAds.h"

namespace platform {

class World;

// Where a world's modules find their files, and whether it has a window and sound.
struct ModuleSettings {
    bool headless = true;
    std::filesystem::path assetsDir = DRESSUP_ASSETS_DIR;
    std::filesystem::path dataDir;  // empty: the user's data folder
    std::string language;           // empty: from the desktop locale
    bool vsync = true;              // a window waits for the display's refresh to show a frame
    bool fillUnseenFrames = true;   // headless: fill every frame's pixels, not only screenshots'
    DesktopAdsMode ads = DesktopAdsMode::Ok;

    static ModuleSettings Headless() { return {}; }
};

// Installs every engine module into a world: resources, storage, physics, tweens, drawing, UI,
// sound, and the SDKs' stand-ins (analytics, advertising) with the queue that brings their
// callbacks to the main thread. The executable and the test harness both start worlds this way.
void InstallModules(World& world, const ModuleSettings& settings);

}  // namespace platform
