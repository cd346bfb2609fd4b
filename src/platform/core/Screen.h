#pragma once

namespace platform {

// The drawable area in pixels. The window keeps it up to date; headless runs keep their start size.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
};

}  // namespace platform
