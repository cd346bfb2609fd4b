#pragma once

// Owning handles for SDL objects: each one is released by its own SDL function.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Image.h"

namespace platform::sdl {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// A surface in the one pixel layout the engine keeps images in (RGBA bytes in memory order).
inline SurfacePtr MakeRgbaSurface(int width, int height) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
}
// Takes the surface over and gives it back in that layout.
inline SurfacePtr ToRgba(SDL_Surface* s) {
    SurfacePtr owned(s);
    return SurfacePtr(owned ? SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

// The pixels of a surface in that layout, copied into an image.
inline Image ToImage(const SDL_Surface& rgba) {
    Image img{
        rgba.w, rgba.h,
        std::vector<std::uint8_t>(static_cast<std::size_t>(rgba.w) * static_cast<std::size_t>(rgba.h) * 4)};
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
        std::copy_n(row, static_cast<std::size_t>(rgba.w) * 4,
                    img.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba.w * 4);
    }
    return img;
}
// A surface that borrows an image's pixels; SDL reads them without changing them unless asked to.
inline SurfacePtr BorrowImage(const Image& image) {
    return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                         image.width, image.height, 32, image.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

// Holds SDL_ttf open while fonts are in use; SDL_ttf counts its users.
class TtfLibrary {
  public:
    TtfLibrary() : ok_(TTF_Init() == 0) {}
    ~TtfLibrary() {
        if (ok_) TTF_Quit();
    }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

}  // namespace platform::sdl
