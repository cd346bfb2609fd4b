#include "RenderTarget.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/render/WindowPlacement.h"

namespace platform {
namespace {

class WindowTarget final : public RenderTarget {
  public:
    explicit WindowTarget(sdl::WindowPtr window) : window_(std::move(window)) {}
    ~WindowTarget() override {
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window() const override { return window_.get(); }
    void Present() override { SDL_RenderPresent(renderer_.get()); }
    bool StartRenderer(bool vsync, std::string& error) override;

  private:
    sdl::WindowPtr window_;
};

class SurfaceTarget final : public RenderTarget {
  public:
    SurfaceTarget(sdl::SurfacePtr surface, sdl::RendererPtr renderer) : surface_(std::move(surface)) {
        renderer_ = std::move(renderer);
    }
    ~SurfaceTarget() override { renderer_.reset(); }

  private:
    sdl::SurfacePtr surface_;
};

// The index of the first render driver of these names that SDL has, or -1.
int PickDriver() {
    static constexpr std::array<const char*, 3> kPreferred{"opengl", "opengles2", "software"};
    for (const char* name : kPreferred) {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
        }
    }
    return -1;
}

// SDL's video drivers that show nothing: it falls back to them when no display answers.
bool DrawsNowhere(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// The window's size and place on the first display.
WindowPlacement::Area Place(const RenderSettings& s) {
    SDL_Rect usable;
    if (s.fitWindowToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        return WindowPlacement::Fit({usable.x, usable.y, usable.w, usable.h}, s.windowWidth, s.windowHeight);
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.windowWidth, s.windowHeight};
}

}  // namespace

bool RenderTarget::DisplayAvailable(std::string& why) {
    const bool driverAsked = std::getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__linux__) && !defined(__ANDROID__)
    // Checked before SDL looks: its Wayland driver writes its own error when there is no session.
    if (!driverAsked && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool nowhere = !driverAsked && DrawsNowhere(driver);
    if (!nowhere) return true;
    why = std::string("SDL found only its ") + driver + " video driver";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

SDL_Point RenderTarget::outputSize() const {
    SDL_Point p{0, 0};
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_.get(), &p.x, &p.y);
    } else if (window() != nullptr) {
        SDL_GetWindowSizeInPixels(window(), &p.x, &p.y);
    }
    return p;
}

std::string RenderTarget::driverName() const {
    SDL_RendererInfo info;
    if (!renderer_) return "none";
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "unknown";
}

namespace {

// Plain shapes (drawn without a texture) take the renderer's own blend mode, which starts as none:
// set it so that their colour's alpha counts as it does for sprites.
void BlendPlainShapes(SDL_Renderer* renderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const RenderSettings& settings, std::string& error) {
    // SDL turns its command batching off when a driver is picked by name, unless told to keep it.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, settings.vsync ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches are read as touches; the first finger becomes the pointer in the engine's own way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const WindowPlacement::Area place = Place(settings);
    // Hidden until its renderer starts: nobody sees an empty window meanwhile.
    sdl::WindowPtr window(
        SDL_CreateWindow(settings.windowTitle.c_str(), place.x, place.y, place.width, place.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<WindowTarget>(std::move(window));
}

bool WindowTarget::StartRenderer(bool vsync, std::string& error) {
    if (renderer_) return true;
    const Uint32 flags = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    renderer_.reset(SDL_CreateRenderer(window_.get(), PickDriver(), flags));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    BlendPlainShapes(renderer_.get());
    SDL_ShowWindow(window_.get());
    return true;
}

std::unique_ptr<RenderTarget> RenderTarget::OpenSurface(int width, int height, std::string& error) {
    sdl::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::RendererPtr renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    BlendPlainShapes(renderer.get());
    return std::make_unique<SurfaceTarget>(std::move(surface), std::move(renderer));
}

}  // namespace platform
