#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/RenderSettings.h"
#include "platform/render/SdlHandles.h"

namespace platform {

// Where a frame is drawn: a window's renderer, or a software renderer onto a surface in memory.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    virtual SDL_Window* window() const { return nullptr; }
    // The drawable size in pixels (for a window on a high-density screen, more than its size in points).
    SDL_Point outputSize() const;
    virtual void Present() {}
    std::string driverName() const;

    // Whether there is a display to open a window on; false, with the reason, when there is none
    // (SDL would draw into memory on its offscreen driver instead, unless that was asked for).
    static bool DisplayAvailable(std::string& why);
    // A window with the best renderer there is (OpenGL, OpenGL ES 2, else software), sized and
    // placed as the settings say; none, with the reason, when there is no display.
    static std::unique_ptr<RenderTarget> OpenWindow(const RenderSettings& settings, std::string& error);
    static std::unique_ptr<RenderTarget> OpenSurface(int width, int height, std::string& error);

  protected:
    sdl::RendererPtr renderer_;
};

}  // namespace platform
