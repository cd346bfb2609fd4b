/*
 * Computes a new window's size and centred position from plain numbers, without asking the display
 * itself.
 */
#include "platform/render/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kLargeDisplayShare = 2.0 / 3.0;

// The widest width of this shape (width / height) that fits in width x height.
int WidestFitting(double width, double height, double aspect) {
    // Rounding down keeps the width from passing either limit.
    return static_cast<int>(std::floor(std::min(width, height * aspect)));
}

}  // namespace

WindowPlacement::Area WindowPlacement::Fit(const Area& usable, int wantedWidth, int wantedHeight) {
    const double aspect = static_cast<double>(std::max(1, wantedWidth)) / std::max(1, wantedHeight);
    const int share =
        WidestFitting(usable.width * kLargeDisplayShare, usable.height * kLargeDisplayShare, aspect);
    // The usable area has the last word: a wanted 1000 x 1000 in 1200 x 900 becomes 900 x 900,
    // placed 150 in from the left.
    const int width = std::max(
        1, std::min(WidestFitting(usable.width, usable.height, aspect), std::max(wantedWidth, share)));
    // Rounding could exceed the usable height, hence the clamp.
    const int height =
        std::clamp(static_cast<int>(std::lround(width / aspect)), 1, std::max(1, usable.height));
    return {usable.x + (usable.width - width) / 2, usable.y + (usable.height - height) / 2, width, height};
}

}  // namespace platform
