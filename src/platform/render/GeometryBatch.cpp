#include "GeometryBatch.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ConvexClipper.h"

namespace platform {
namespace {

constexpr int kMaxPiecesPerSide = 64;

// SDL's software renderer draws a quad whose corners form an upright rectangle as a plain copy,
// which loses a quarter turn of the picture inside it. Such quads are nudged by a thousandth of
// a pixel so that they are drawn as the triangles they are.
void AvoidRectangleShortcut(SDL_Vertex* q) {
    const float dx = q[1].position.x - q[0].position.x, dy = q[1].position.y - q[0].position.y;
    const bool upright = dx == 0.0f || dy == 0.0f;
    const bool turned = std::fabs(dy) > std::fabs(dx);
    if (upright && turned) q[0].position.x += 0.001f;
}

float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    const SDL_FPoint p = a.position, q = b.position, r = c.position;
    return std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
}

// The point at fractions s of the way to b and t of the way to c. Points on an edge the fan's
// triangles share come out bit for bit the same from both, so the pieces meet without cracks.
SDL_Vertex At(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float s, float t) {
    const auto mix = [&](float va, float vb, float vc) { return va + (vb - va) * s + (vc - va) * t; };
    const auto channel = [&](Uint8 va, Uint8 vb, Uint8 vc) {
        const float v = mix(static_cast<float>(va), static_cast<float>(vb), static_cast<float>(vc));
        return static_cast<Uint8>(std::clamp(std::lround(v), 0L, 255L));
    };
    // SDL refuses a whole draw call with a texture coordinate outside 0..1, even by a rounding.
    const auto coordinate = [&](float va, float vb, float vc) {
        return std::clamp(mix(va, vb, vc), 0.0f, 1.0f);
    };
    SDL_Vertex v;
    v.position = {mix(a.position.x, b.position.x, c.position.x),
                  mix(a.position.y, b.position.y, c.position.y)};
    v.color = {channel(a.color.r, b.color.r, c.color.r), channel(a.color.g, b.color.g, c.color.g),
               channel(a.color.b, b.color.b, c.color.b), channel(a.color.a, b.color.a, c.color.a)};
    v.tex_coord = {coordinate(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x),
                   coordinate(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)};
    return v;
}

}  // namespace

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, bool directGl) : renderer_(renderer) {
    SDL_RendererInfo info;
    softwareRasteriser_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    directGlWanted_ = directGl && !softwareRasteriser_;
}

GeometryBatch::~GeometryBatch() = default;

int GeometryBatch::PiecesPerSide(const SDL_Vertex* corners, int count) const {
    if (!softwareRasteriser_ || texture_ == nullptr || textureSize_.x <= 0 || textureSize_.y <= 0) return 1;
    const auto texel = [&](const SDL_Vertex& v) {
        return std::max(std::fabs(v.tex_coord.x) * static_cast<float>(textureSize_.x),
                        std::fabs(v.tex_coord.y) * static_cast<float>(textureSize_.y));
    };
    double worst = 0.0;
    for (int i = 1; i + 1 < count; ++i) {
        const SDL_Vertex &a = corners[0], &b = corners[i], &c = corners[i + 1];
        const float largestTexel = std::max({texel(a), texel(b), texel(c)});
        worst = std::max(worst, static_cast<double>(Area(a, b, c)) * static_cast<double>(largestTexel));
    }
    if (worst <= kSoftwareAreaTexelLimit) return 1;
    // Cutting each side into n cuts the area by n squared; the texel coordinates stay. An area
    // beyond any int (a huge scale) takes the most pieces.
    const double pieces = std::ceil(std::sqrt(worst / kSoftwareAreaTexelLimit));
    return pieces < kMaxPiecesPerSide ? static_cast<int>(pieces) : kMaxPiecesPerSide;
}

void GeometryBatch::AddCutFan(const SDL_Vertex* corners, int count, int pieces) {
    SpellOutQuads();
    const float n = static_cast<float>(pieces);
    for (int k = 1; k + 1 < count; ++k) {
        const SDL_Vertex &a = corners[0], &b = corners[k], &c = corners[k + 1];
        const auto at = [&](int i, int j) {
            return At(a, b, c, static_cast<float>(i) / n, static_cast<float>(j) / n);
        };
        // Each piece gets corners of its own: the software renderer takes two triangles that share
        // corners and form an upright rectangle for a plain copy, and pieces must stay triangles.
        const auto add = [&](const SDL_Vertex& p, const SDL_Vertex& q, const SDL_Vertex& r) {
            const int base = static_cast<int>(vertices_.size());
            vertices_.insert(vertices_.end(), {p, q, r});
            indices_.insert(indices_.end(), {base, base + 1, base + 2});
            ++triangles_;
        };
        for (int j = 0; j < pieces; ++j) {
            for (int i = 0; i + j < pieces; ++i) {
                add(at(i, j), at(i + 1, j), at(i, j + 1));
                if (i + j + 1 < pieces) add(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
    }
}

void GeometryBatch::AddPolygon(SDL_Texture* texture, const SDL_Vertex* corners, int count, bool opaque) {
    if (count < 3) return;
    opaque = opaque && texture != nullptr;
    if (texture != texture_ || opaque != opaque_ || vertices_.size() > 60000) {
        Flush();
        texture_ = texture;
        opaque_ = opaque;
        textureSize_ = {0, 0};
        if (texture != nullptr && softwareRasteriser_)
            SDL_QueryTexture(texture, nullptr, nullptr, &textureSize_.x, &textureSize_.y);
    }
    // Pieces of a cut polygon mix its corners' colours, so they are white when the corners are.
    for (int i = 0; i < count && white_; ++i) {
        const SDL_Color& c = corners[i].color;
        white_ = (c.r & c.g & c.b & c.a) == 255;
    }
    if (int pieces = PiecesPerSide(corners, count); pieces > 1) {
        // Only the part on the output is drawn, so only that part is cut; a sprite zoomed far
        // past the screen then costs no more pieces than one that fills it. The cut runs a pixel
        // outside the output, as the renderer rounds corners down to whole pixels.
        SDL_Point out{0, 0};
        SDL_GetRendererOutputSize(renderer_, &out.x, &out.y);
        const float w = static_cast<float>(out.x) + 1.0f, h = static_cast<float>(out.y) + 1.0f;
        const std::array<SDL_FPoint, 4> output{{{-1, -1}, {w, -1}, {w, h}, {-1, h}}};
        const ConvexClipper::Polygon visible =
            ConvexClipper::Intersect(ConvexClipper::Polygon(corners, corners + count), output);
        if (visible.empty()) return;
        const int n = static_cast<int>(visible.size());
        AddCutFan(visible.data(), n, PiecesPerSide(visible.data(), n));
        return;
    }
    if (count != 4) SpellOutQuads();
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + count);
    if (count == 4 && texture != nullptr) AvoidRectangleShortcut(&vertices_[static_cast<std::size_t>(base)]);
    triangles_ += count - 2;
    if (quadsOnly_) return;
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void GeometryBatch::SpellOutQuads() {
    if (!quadsOnly_) return;
    quadsOnly_ = false;
    indices_.clear();
    for (int base = 0; base + 3 < static_cast<int>(vertices_.size()); base += 4)
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::Submit() {
    if (directGlWanted_) {
        directGlWanted_ = false;
        directGl_ = GlTriangles::For(renderer_);
    }
    if (directGl_ && directGl_->Draw(texture_, !opaque_, white_, vertices_, quadsOnly_ ? nullptr : &indices_))
        return;
    SpellOutQuads();
    if (texture_ != nullptr)
        SDL_SetTextureBlendMode(texture_, opaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void GeometryBatch::Flush() {
    if (!vertices_.empty()) {
        if (submit_) Submit();
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
    quadsOnly_ = true;
    white_ = true;
}

}  // namespace platform
