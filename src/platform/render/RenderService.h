#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/math/Rect.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SortingLayers.h"

namespace platform {

class Camera;
class DrawSource;
class Font;
class Renderer;
class SpriteMask;
class Transform;

// The window (or, headless, a picture in memory) and everything drawn into it each frame: the
// main camera's view of the renderers in sorting order, then the screen overlays. It also reads
// the window's events into the world's input and tells the main loop when the window was closed.
//
// The picture keeps the reference aspect and is letterboxed inside a window of another shape;
// World::screen() is the picture's size in pixels, and pointer positions are pixels of the
// picture with the origin at its bottom left.
class RenderService final : public WorldService {
  public:
    struct FrameStats {
        int drawCalls = 0;   // SDL_RenderGeometry calls
        int itemsDrawn = 0;  // sprites, glyphs and UI pieces sent to the batch
        int triangles = 0;
        int rasterised = 0;            // sprite pictures drawn afresh this frame
        int textures = 0;              // atlas pages and own textures alive
        std::size_t textureBytes = 0;  // the pixels they hold
        // Milliseconds spent showing the frame while waiting for the display's refresh (a
        // window with vsync); 0 when nothing waits.
        double displayWaitMs = 0;
    };

    RenderService(World& world, RenderSettings settings);
    ~RenderService() override;
    RenderService(const RenderService&) = delete;
    RenderService& operator=(const RenderService&) = delete;

    // True without a window: asked for, or no display to open one on.
    bool headless() const;
    // The window was closed (or RequestQuit called): the main loop should stop.
    bool quitRequested() const;
    void RequestQuit();
    void ToggleFullscreen();
    std::string driverName() const;

    // The current picture, drawn afresh (the window's last shown frame is gone once presented).
    Image CaptureFrame();
    // Writes the current picture as a PNG file; false, with an error line, when it cannot.
    bool SaveScreenshot(const std::filesystem::path& file);

    SortingLayers& sortingLayers();
    const FrameStats& lastFrame() const;
    // The font texts use when they name none.
    std::shared_ptr<const Font> defaultFont();

    // A picture of only the renderers at or below `roots`, as the camera sees them over its
    // background colour, drawn off screen at the given size; the window's picture is untouched.
    // Empty, with an error line, when it cannot be drawn.
    Image CaptureObjects(const Camera& camera, const std::vector<const Transform*>& roots, int width,
                         int height);

    // World points to output pixels through a camera, and screen pixels (origin bottom left) to
    // output pixels for overlays.
    Affine2D ViewOf(const Camera& camera) const;
    Affine2D OverlayView() const;

    // Draws one frame; the Draw phase calls it.
    void DrawFrame(bool present = true);

    // Registration, by the components themselves.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(SpriteMask& mask);
    void Remove(SpriteMask& mask);
    void AddDrawSource(DrawSource& source);
    void RemoveDrawSource(DrawSource& source);

    // A text's size in pixels, rounded so that nearby sizes share glyphs.
    static int QuantiseTextSize(float pixels);

    // Whether a window would be seen: false, with the reason in `why`, when there is no display or
    // SDL found only a driver that draws nowhere. When true, SDL's video stays started for the
    // window.
    static bool DisplayAvailable(std::string& why);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
