#pragma once

namespace platform {

// Where a new window goes on a display: the largest size of the wanted shape that fits the
// display's usable area (what panels and docks leave free), centred in it. The wanted size is the
// most it takes, unless the display is large: then the window takes two thirds of the area, as
// 1280 x 720 does of a 1920 x 1080 display.
struct WindowPlacement {
    // A rectangle in the desktop's coordinates: x and y of its top left corner, in pixels.
    struct Area {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Area&) const = default;
    };

    // The window's place in a usable area that is not empty.
    static Area Fit(const Area& usable, int wantedWidth, int wantedHeight);
};

}  // namespace platform
