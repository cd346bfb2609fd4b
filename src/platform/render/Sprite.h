#pragma once

#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Image.h"

namespace platform {

// How a sprite's pixels map into the world: so many source pixels to one world unit, and the
// point (0..1 from the lower left) that sits on its object's position.
struct SpriteSettings {
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};

    static SpriteSettings Default() { return {}; }
};

// An image to draw: a vector drawing (SVG, rasterised at the size it is drawn on screen) or a
// pixel image (PNG). Sprites are resources, shared by every renderer that shows them.
class Sprite {
  public:
    // None when the SVG does not say how big it is (width and height, or a viewBox).
    static std::shared_ptr<Sprite> FromSvg(std::string name, std::string svgText,
                                           SpriteSettings settings = SpriteSettings::Default());
    // None for an empty image.
    static std::shared_ptr<Sprite> FromPixels(std::string name, Image pixels,
                                              SpriteSettings settings = SpriteSettings::Default());

    const std::string& name() const { return name_; }
    float pixelsPerUnit() const { return settings_.pixelsPerUnit; }
    Vector2 pivot() const { return settings_.pivot; }
    // The size of the source in its own pixels, and in world units.
    Vector2 pixelSize() const { return pixelSize_; }
    Vector2 size() const { return pixelSize_ / settings_.pixelsPerUnit; }
    // The sprite's rectangle in its object's space: the pivot at the origin.
    Rect localRect() const;
    bool isVector() const { return !svg_.empty(); }

    // The picture at this size in pixels. A vector sprite is drawn afresh at that size; a pixel
    // sprite gives its own pixels whatever the size. Empty when the drawing fails. A picture of
    // at least `kBandedArea` pixels is drawn in bands on several threads (in one piece where
    // the process may use only one processor).
    Image Rasterise(int width, int height) const;
    static constexpr long kBandedArea = 512L * 512L;

  private:
    Sprite(std::string name, SpriteSettings settings, Vector2 pixelSize);

    std::string name_;
    SpriteSettings settings_;
    Vector2 pixelSize_;
    std::string svg_;
    Image pixels_;
};

}  // namespace platform
