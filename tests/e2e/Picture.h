#pragma once

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>

namespace game {

struct Rgb {
    int r, g, b;
};

// A screenshot of the run, read back from the data folder.
class Picture {
  public:
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The pixel at a fraction of the picture, from its top left.
    Rgb At(float x, float y) const {
        const int px = static_cast<int>(x * static_cast<float>(surface_->w));
        const int py = static_cast<int>(y * static_cast<float>(surface_->h));
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch;
        const std::uint8_t* p = row + px * 3;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace game
