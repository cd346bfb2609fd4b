/*
 * Shrinks a picture in memory by repeated linear stretches and looks up single pixels by
 * coordinates counted from the bottom left.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SdlHandles.h"

namespace platform {

Image Image::FittedInto(int largestSide) const {
    const int side = std::max(width, height);
    if (empty() || largestSide <= 0 || side <= largestSide) return *this;
    const double scale = static_cast<double>(largestSide) / side;
    // The floor of 1 keeps thin pictures alive: 4000 x 10 fitted into 100 gives a height of 0.25,
    // which would round to 0.
    const int targetW = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int targetH = std::max(1, static_cast<int>(std::lround(height * scale)));
    // Halving at most in each step keeps the linear filter from skipping pixels.
    Image current = *this;
    while (current.width != targetW || current.height != targetH) {
        // Going from 1000 to 300 wide takes 500, then 300, as half of 500 would undershoot the
        // target.
        const int w = std::max(targetW, (current.width + 1) / 2),
                  h = std::max(targetH, (current.height + 1) / 2);
        Image next{w, h,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
        const sdl::SurfacePtr from = sdl::BorrowImage(current), to = sdl::BorrowImage(next);
        if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return {};
        current = std::move(next);
    }
    return current;
}

Color32 Image::PixelAt(int x, int yFromBottom) const {
    // Rows are stored from the top, so in a picture 10 high yFromBottom 0 is row 9.
    const int y = height - 1 - yFromBottom;
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const auto i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

}  // namespace platform
