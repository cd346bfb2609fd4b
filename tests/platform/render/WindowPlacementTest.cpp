/*
 * Checks, as pure arithmetic without opening a window, where a 1280 x 720 window goes on displays
 * of various usable areas.
 */
#include <gtest/gtest.h>

#include "platform/render/WindowPlacement.h"

namespace platform {
namespace {

struct PlacementCase {
    const char* display;
    WindowPlacement::Area usable;
    WindowPlacement::Area window;
};

TEST(WindowPlacementTest,
     LargestWindowOfTheShapeThatFitsCentredAndNoLargerThanWantedUnlessTheDisplayIsLarge) {
    // On the large displays the height is two thirds of the usable one: 2100 gives 1400, and 1400
    // x 16 / 9 gives 2488. Halves round down, as in (1280 - 405) / 2 = 437.
    const PlacementCase cases[] = {
        {"800 x 600", {0, 0, 800, 600}, {0, 75, 800, 450}},
        {"800 x 600 under a top panel", {0, 28, 800, 572}, {0, 89, 800, 450}},
        {"1024 x 768", {0, 0, 1024, 768}, {0, 96, 1024, 576}},
        {"1366 x 768 with a task bar", {0, 0, 1366, 728}, {43, 4, 1280, 720}},
        {"1920 x 1080", {0, 0, 1920, 1040}, {320, 160, 1280, 720}},
        {"a second display, right of the first", {1920, 0, 1920, 1080}, {2240, 180, 1280, 720}},
        {"2560 x 1440", {0, 0, 2560, 1440}, {427, 240, 1706, 960}},
        {"3840 x 2160 with a dock", {0, 0, 3840, 2100}, {676, 350, 2488, 1400}},
        {"a tall phone-like display", {0, 0, 720, 1280}, {0, 437, 720, 405}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WindowPlacement::Fit(c.usable, 1280, 720), c.window) << c.display;
    }
}

}  // namespace
}  // namespace platform
