/*
 * Thin helpers over SDL surfaces: making, loading, filling, reading and saving pictures. Canvases
 * and rasterised sprites all come out as RGBA32, four bytes a pixel, and PixelAt relies on that
 * layout when it reads raw memory. Functions that touch files report failure through `error` and
 * their result.
 */
#include "Surface.h"

#include <SDL2/SDL_image.h>

namespace art::sheet {

SurfacePtr NewCanvas(int width, int height, SDL_Color fill) {
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // When SDL cannot make the surface, the null pointer is passed on to the caller.
    if (canvas)
        SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, fill.r, fill.g, fill.b, fill.a));
    return canvas;
}

SurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height, std::string& error) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) {
        error = "cannot open " + file.string();
        return nullptr;
    }
    SurfacePtr raw(IMG_LoadSizedSVG_RW(rw, width, height));
    // The SVG loader does not close the stream, so it is closed here, before the result is
    // checked, to cover success and failure alike.
    SDL_RWclose(rw);
    if (!raw) {
        error = "cannot read " + file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // A failed conversion returns the null `rgba` with `error` set.
    if (!rgba) error = "cannot convert " + file.string();
    return rgba;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

void FillRect(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c) {
    SDL_Rect r{x, y, w, h};
    // The fill replaces pixels, alpha included, rather than blending over them.
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

void FrameRect(SDL_Surface* s, int x, int y, int w, int h, SDL_Color c, int t) {
    FillRect(s, x, y, w, t, c);
    // Strips lie inside the rectangle: with y 10, h 20 and t 2 this one covers rows 28 and 29.
    FillRect(s, x, y + h - t, w, t, c);
    FillRect(s, x, y, t, h, c);
    FillRect(s, x + w - t, y, t, h, c);
}

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {0, 0, 0, 0};
    // Rows are `pitch` bytes apart, which can be more than four times the width.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * 4, 4);
    SDL_Color c;
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace art::sheet
