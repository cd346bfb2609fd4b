#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A colour as four 8-bit channels, as pixels are stored.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

// Pixels in memory: RGBA bytes, rows from the top down. What screenshots and captured frames are.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // A copy no larger than `largestSide` pixels a side, smaller in the same proportions when the
    // image is larger (never enlarged): what a picture is shown through when it may be large.
    Image FittedInto(int largestSide) const;
    // A pixel by screen coordinates: pixels with the origin at the bottom left, as the pointer uses.
    Color32 PixelAt(int x, int yFromBottom) const;
};

}  // namespace platform
