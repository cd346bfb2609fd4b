#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// What the main loop needs from modules it does not know: drawing, windows and scene loading
// plug in here. An empty slot means the build has no such module yet.
struct AppHooks {
    // Writes the last drawn frame to a PNG file; false, with an error line that says why, when it
    // could not.
    std::function<bool(const std::filesystem::path& file)> saveScreenshot;
    // Whether the player asked to close the program (the window's close button).
    std::function<bool()> quitRequested;
    // Loads the scene to start in, before the first frame; an empty name means the first scene of
    // the build list.
    std::function<void(const std::string& sceneName)> loadStartScene;
    // Whether the start scene has taken over; asked after the first frame, and a run whose start
    // scene did not load stops there. Empty: not asked.
    std::function<bool()> startSceneLoaded;
    // Milliseconds the last frame spent waiting for the display's refresh, which is not the
    // frame's own work. Empty: frames never wait.
    std::function<double()> displayWaitMs;
};

}  // namespace platform
