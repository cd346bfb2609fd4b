#pragma once

#include <filesystem>
#include <string>

namespace platform {

// How the render service starts: with a window or drawing offscreen, and how it draws.
struct RenderSettings {
    bool headless = true;  // draw into memory (screenshots and pixel tests still work); no window
    std::string windowTitle = "Dress-Up Town";
    // The window's size where the display has room for it; a smaller display gets the largest
    // window of this shape that fits, a large one a larger window (see WindowPlacement).
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fitWindowToDisplay = true;  // false: exactly windowWidth x windowHeight
    // The picture keeps this shape (width / height) and is letterboxed in a window of another
    // shape; 0 fills the window whatever its shape.
    float referenceAspect = 16.0f / 9.0f;
    bool vsync = true;
    // Pack rasterised sprites and glyphs into shared textures; off gives every picture its own
    // texture (kept to measure what packing saves).
    bool packAtlases = true;
    // Headless: whether every frame is filled in pixel by pixel. Off, a frame is still laid out
    // and its pictures rasterised as usual, but only a capture (a screenshot) fills pixels, as
    // nobody looks at the others: headless runs of scripts then go many times faster.
    bool fillUnseenFrames = true;
    // In a window on SDL's OpenGL renderer, hand the frame's triangles straight to OpenGL, in one
    // buffer with the corners by index; off, they go through SDL_RenderGeometry. The pictures
    // are the same (kept to compare the two).
    bool directGl = true;
    std::filesystem::path sortingLayersFile;  // empty: only "Default" and "UI"

    static RenderSettings Headless() { return {}; }
};

}  // namespace platform
