#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Affine2D.h"
#include "platform/render/SortKey.h"
#include "platform/render/SpriteMaskInteraction.h"

struct SDL_Texture;
struct SDL_Vertex;
struct SDL_FPoint;

namespace platform {

class Font;
class GeometryBatch;
class GlyphCache;
class GlyphFace;
class Sprite;
class SpriteRasterCache;
struct TextBlock;

// Four corners in output pixels (y grows downwards), in the order lower left, lower right,
// upper right, upper left of the thing drawn.
using Quad = std::array<Vector2, 4>;

// A sprite mask as the frame sees it: its outline on the output and the sorting range it acts on.
struct MaskShape {
    Quad outline;
    bool customRange = false;
    SortKey back;   // exclusive
    SortKey front;  // inclusive
    bool Affects(SortKey key) const { return !customRange || (back < key && !(front < key)); }
};

// What drawables draw with during one frame: the camera's view, the batch of triangles, the
// rasterised sprites and glyphs, the frame's sprite masks and a stack of clip regions.
class DrawContext {
  public:
    DrawContext(GeometryBatch& batch, SpriteRasterCache& sprites, GlyphCache& glyphs, std::int64_t frame,
                Rect outputBounds);
    ~DrawContext();

    // World (or canvas) to output pixels, for the camera drawing now.
    const Affine2D& view() const { return view_; }
    void SetView(const Affine2D& view) { view_ = view; }
    Vector2 ToOutput(Vector2 world) const { return view_.Apply(world); }

    // A sprite (or, without one, a plain rectangle) over the quad; `part` picks a piece of it in
    // fractions of its width and height, for fill amounts.
    void DrawImage(const std::shared_ptr<Sprite>& sprite, const Quad& quad, Color color,
                   SpriteMaskInteraction masking = SpriteMaskInteraction::None, SortKey key = {},
                   Rect part = Rect(0, 0, 1, 1));
    // Glyphs of a laid-out text; `toOutput` maps the block's pixels (y down) to output pixels.
    void DrawText(const TextBlock& block, const Affine2D& toOutput, Color color);

    GlyphFace* Face(const std::shared_ptr<const Font>& font, int pixelSize);

    void SetMasks(std::vector<MaskShape> masks) { masks_ = std::move(masks); }
    // Everything drawn until the matching pop is cut to this convex outline (and the ones below it).
    void PushClip(const Quad& outline) { clips_.push_back(outline); }
    void PopClip() {
        if (!clips_.empty()) clips_.pop_back();
    }

    int itemsDrawn() const { return items_; }

    // While gathering, drawing only notes the sprite pictures it will need, for the raster cache
    // to draw them side by side before the frame is drawn for real.
    void SetGathering(bool gathering) { gathering_ = gathering; }

  private:
    void Emit(SDL_Texture* texture, const SDL_Vertex* corners, SpriteMaskInteraction masking, SortKey key,
              bool opaque = false);
    bool OutsideOutput(const Quad& q) const;

    GeometryBatch& batch_;
    SpriteRasterCache& sprites_;
    GlyphCache& glyphs_;
    std::int64_t frame_;
    Rect output_;
    Affine2D view_;
    std::vector<MaskShape> masks_;
    std::vector<Quad> clips_;
    int items_ = 0;
    bool gathering_ = false;
};

}  // namespace platform
