/*
 * Looks up a pixel by bottom-left coordinates in rows stored from the top; points outside give
 * transparent black.
 */
#include "platform/render/Image.h"

namespace platform {

Color32 Image::PixelAt(int x, int yFromBottom) const {
    // With a height of 10, yFromBottom 0 is row 9.
    const int y = height - 1 - yFromBottom;
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const auto i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

}  // namespace platform
