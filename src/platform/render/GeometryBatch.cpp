#include "platform/render/GeometryBatch.h"

#include <cmath>

namespace platform {
namespace {

// SDL's software renderer draws a quad whose corners form an upright rectangle as a plain copy,
// which loses a quarter turn of the picture inside it. Such quads are nudged by a thousandth of
// a pixel so that they are drawn as the triangles they are.
void AvoidRectangleShortcut(SDL_Vertex* q) {
    const float dx = q[1].position.x - q[0].position.x, dy = q[1].position.y - q[0].position.y;
    const bool upright = dx == 0.0f || dy == 0.0f;
    const bool turned = std::fabs(dy) > std::fabs(dx);
    if (upright && turned) q[0].position.x += 0.001f;
}

}  // namespace

void GeometryBatch::AddPolygon(SDL_Texture* texture, const SDL_Vertex* corners, int count) {
    if (count < 3) return;
    if (texture != texture_ || vertices_.size() > 60000) {
        Flush();
        texture_ = texture;
    }
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + count);
    if (count == 4 && texture != nullptr) AvoidRectangleShortcut(&vertices_[static_cast<std::size_t>(base)]);
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    triangles_ += count - 2;
}

void GeometryBatch::Flush() {
    if (!vertices_.empty()) {
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform
