#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace art::sheet {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A blank RGBA picture filled with one colour.
SurfacePtr NewCanvas(int width, int height, SDL_Color fill);
// An SVG file rasterised to fit width x height (its shape is kept), or none with `error` set.
SurfacePtr RasteriseSvg(const std::filesystem::path& file, int width, int height, std::string& error);
// Writes a PNG; false with `error` set when it cannot.
bool SavePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
// A filled rectangle, and the outline of one `thickness` pixels wide.
void FillRect(SDL_Surface* surface, int x, int y, int w, int h, SDL_Color colour);
void FrameRect(SDL_Surface* surface, int x, int y, int w, int h, SDL_Color colour, int thickness = 2);
// The sheets' own colours: the paper, the cells sprites sit on, and the captions.
inline constexpr SDL_Color kPaper{246, 241, 236, 255};
inline constexpr SDL_Color kCellColour{255, 255, 255, 255};
inline constexpr SDL_Color kText{74, 44, 64, 255};
// The pixel at (x, y) (top-left origin), as RGBA; transparent black outside the picture.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y);

}  // namespace art::sheet
