/*
 * Turns sprites and laid-out text into four-cornered polygons in output pixels and hands them to
 * the geometry batch. DrawImage and DrawText drop what is fully transparent or off the output, put
 * their corners in Quad order and end in Emit, which cuts the polygon by the clip stack and then
 * by the sprite masks. While gathering, images only tell the raster cache which sizes they need
 * and text does nothing. View, clips and masks act on later calls only, so they have to be set
 * before drawing.
 */
#include "platform/render/DrawContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "ConvexClipper.h"
#include "GeometryBatch.h"
#include "SpriteRasterCache.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"

namespace platform {
namespace {

SDL_Color ToBytes(Color c) {
    // Rounds as std::lround does, without the library call: x is never below 0, where adding a
    // half and cutting off rounds half away from zero; no number (NaN) gives 0.
    const auto ch = [](float v) {
        // A NaN passes through the clamp, as both its comparisons are false, and fails the test
        // below. 0.5 becomes 127.5 and then 128.
        const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return x >= 0.0f ? static_cast<Uint8>(static_cast<double>(x) + 0.5) : Uint8{0};
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

std::array<SDL_FPoint, 4> Points(const Quad& q) {
    return {SDL_FPoint{q[0].x, q[0].y}, SDL_FPoint{q[1].x, q[1].y}, SDL_FPoint{q[2].x, q[2].y},
            SDL_FPoint{q[3].x, q[3].y}};
}

// The upright box around a turned quad is larger than the quad, so OutsideOutput may keep one that
// does not show but does not drop one that does.
Rect BoundsOf(const Quad& q) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector2& p : q) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// The piece of a parallelogram at fractions (s, t) of its two sides.
Vector2 At(const Quad& q, float s, float t) {
    // q[2] is not read: the far corner comes out as q[1] + q[3] - q[0], so other shapes are drawn
    // as parallelograms.
    return q[0] + (q[1] - q[0]) * s + (q[3] - q[0]) * t;
}

}  // namespace

DrawContext::DrawContext(GeometryBatch& batch, SpriteRasterCache& sprites, GlyphCache& glyphs,
                         std::int64_t frame, Rect outputBounds)
    : batch_(batch), sprites_(sprites), glyphs_(glyphs), frame_(frame), output_(outputBounds) {}

DrawContext::~DrawContext() = default;

GlyphFace* DrawContext::Face(const std::shared_ptr<const Font>& font, int pixelSize) {
    return glyphs_.Face(font, pixelSize, frame_);
}

bool DrawContext::OutsideOutput(const Quad& q) const {
    return !BoundsOf(q).Overlaps(output_);
}

void DrawContext::DrawImage(const std::shared_ptr<Sprite>& sprite, const Quad& quad, Color color,
                            SpriteMaskInteraction masking, SortKey key, Rect part) {
    // Tested before the gathering branch, so sprites that will not show are not asked for in
    // advance either.
    if (color.a <= 0.0f || part.width <= 0.0f || part.height <= 0.0f || OutsideOutput(quad)) return;
    AtlasRegion region;
    SDL_Texture* texture = nullptr;
    if (gathering_) {
        if (sprite)
            sprites_.Want(sprite, Vector2::Distance(quad[0], quad[1]), Vector2::Distance(quad[0], quad[3]));
        return;
    }
    if (sprite) {
        // Only a vector sprite's picture depends on the size it shows at.
        const bool sized = sprite->isVector();
        const float w = sized ? Vector2::Distance(quad[0], quad[1]) : 0.0f;
        const float h = sized ? Vector2::Distance(quad[0], quad[3]) : 0.0f;
        auto r = sprites_.Get(sprite, w, h);
        if (!r) return;
        region = *r;
        texture = region.texture;
    }
    const SDL_Color c = ToBytes(color);
    const float s0 = part.xMin(), s1 = part.xMax(), t0 = part.yMin(), t1 = part.yMax();
    const auto u = [&](float s) { return region.u0 + (region.u1 - region.u0) * s; };
    // t = 0 is the lower edge and gives v1. With v0 = 0 and v1 = 1, the lowest quarter of a sprite
    // runs from v = 1 to v = 0.75.
    const auto v = [&](float t) { return region.v1 + (region.v0 - region.v1) * t; };  // v runs downwards
    // The same fractions place a corner and pick its texel, so a part is cut off and not squeezed:
    // (0, 0, 0.5, 1) shows the left half of the picture on the left half of the quad.
    const std::array<std::pair<float, float>, 4> st{{{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}};
    SDL_Vertex corners[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const Vector2 p = At(quad, st[i].first, st[i].second);
        corners[i] = SDL_Vertex{{p.x, p.y}, c, {u(st[i].first), v(st[i].second)}};
    }
    // Alpha is tested after rounding: 0.999 becomes 255 and still counts as opaque.
    Emit(texture, corners, masking, key, region.opaque && c.a == 255);
}

void DrawContext::DrawText(const TextBlock& block, const Affine2D& toOutput, Color color) {
    if (gathering_ || color.a <= 0.0f) return;
    const SDL_Color c = ToBytes(color);
    for (const TextBlock::Placed& g : block.glyphs) {
        const AtlasRegion& r = g.glyph->region;
        const auto w = static_cast<float>(r.width), h = static_cast<float>(r.height);
        const Vector2 tl = toOutput.Apply({g.x, g.y}), tr = toOutput.Apply({g.x + w, g.y});
        const Vector2 br = toOutput.Apply({g.x + w, g.y + h}), bl = toOutput.Apply({g.x, g.y + h});
        if (OutsideOutput({bl, br, tr, tl})) continue;
        SDL_Vertex corners[4] = {{{bl.x, bl.y}, c, {r.u0, r.v1}},
                                 {{br.x, br.y}, c, {r.u1, r.v1}},
                                 {{tr.x, tr.y}, c, {r.u1, r.v0}},
                                 {{tl.x, tl.y}, c, {r.u0, r.v0}}};
        // Text ignores sprite masks and is blended, but the clip stack still cuts it.
        Emit(r.texture, corners, SpriteMaskInteraction::None, {});
    }
}

void DrawContext::Emit(SDL_Texture* texture, const SDL_Vertex* corners, SpriteMaskInteraction masking,
                       SortKey key, bool opaque) {
    // Counts an item once, however many pieces it is cut into and even when nothing of it is left.
    ++items_;
    // With nothing to cut by, the polygon goes on whole, except that an item visible only inside
    // masks is not drawn when there are none.
    if (clips_.empty() && (masking == SpriteMaskInteraction::None || masks_.empty())) {
        if (masking != SpriteMaskInteraction::VisibleInsideMask)
            batch_.AddPolygon(texture, corners, 4, opaque);
        return;
    }
    std::vector<ConvexClipper::Polygon> pieces{ConvexClipper::Polygon(corners, corners + 4)};
    for (const Quad& clip : clips_) {
        const auto outline = Points(clip);
        for (auto& p : pieces)
            p = ConvexClipper::Intersect(p, outline);
    }
    if (masking != SpriteMaskInteraction::None) {
        // Inside: the pieces within any mask, each area once. Outside: what no mask covers.
        std::vector<ConvexClipper::Polygon> inside, outside = std::move(pieces);
        // Each mask sees only what earlier ones left over. Where two masks overlap, the area goes
        // to `inside` once, so a half-transparent sprite is not blended twice there.
        for (const MaskShape& m : masks_) {
            if (!m.Affects(key)) continue;
            const auto outline = Points(m.outline);
            std::vector<ConvexClipper::Polygon> rest;
            for (const auto& p : outside) {
                if (p.empty()) continue;
                auto in = ConvexClipper::Intersect(p, outline);
                if (in.empty()) {
                    rest.push_back(p);
                    continue;
                }
                inside.push_back(std::move(in));
                ConvexClipper::Subtract(p, outline, rest);
            }
            outside = std::move(rest);
        }
        pieces = masking == SpriteMaskInteraction::VisibleInsideMask ? std::move(inside) : std::move(outside);
    }
    for (const auto& p : pieces)
        batch_.AddPolygon(texture, p.data(), static_cast<int>(p.size()), opaque);
}

}  // namespace platform
