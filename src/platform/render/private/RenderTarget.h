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
    // Starts the renderer where there is none yet (a window's); false, with the reason, when
    // it cannot. Before it, the output size is the window's size in pixels.
    virtual bool StartRenderer(bool /*vsync*/, std::string& /*error*/) { return renderer_ != nullptr; }
    std::string driverName() const;

    // Whether there is a display to open a window on; false, with the reason, when there is none
    // (SDL would draw into memory on its offscreen driver instead, unless that was asked for).
    // When there is one, SDL's video stays started for the window that follows: connecting to
    // the display and opening its input method again would cost tens of milliseconds.
    static bool DisplayAvailable(std::string& why);
    // A window sized and placed as the settings say, hidden until StartRenderer gives it the best
    // renderer there is (OpenGL, OpenGL ES 2, else software) and shows it; none, with the reason,
    // when there is no display. Starting the renderer loads the GL driver, a good part of the
    // program's start-up, so the render service does other work first.
    static std::unique_ptr<RenderTarget> OpenWindow(const RenderSettings& settings, std::string& error);
    static std::unique_ptr<RenderTarget> OpenSurface(int width, int height, std::string& error);

  protected:
    sdl::RendererPtr renderer_;
};

}  // namespace platform
