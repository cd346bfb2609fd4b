/*
 * Draws text in the world by choosing a glyph size from its size on screen, laying the lines out
 * in those pixels and mapping the block back to the object's space. Draw also stores the block's
 * local rectangle, which bounds turns into a world box. A draw that returns before the layout
 * leaves that rectangle as it was.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Affine2D.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderService.h"
#include "platform/render/TextLayout.h"

namespace platform {

// The matrix is the current one, and all four corners are needed because a turned rectangle can
// have its extremes at any of them.
Bounds TextMesh::bounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Rect r = lastLocalRect_;
    Bounds b(m.MultiplyPoint({r.xMin(), r.yMin(), 0}), {});
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.yMin(), 0}));
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.yMax(), 0}));
    b.Encapsulate(m.MultiplyPoint({r.xMin(), r.yMax(), 0}));
    return b;
}

void TextMesh::Draw(DrawContext& context, SortKey) {
    if (text.empty() || fontSize <= 0 || characterSize <= 0.0f) return;
    auto& service = world().GetService<RenderService>();
    const std::shared_ptr<const Font> f = font ? font : service.defaultFont();
    const Affine2D m = context.view() * Affine2D::FromMatrix(transform().localToWorldMatrix());
    const float em = static_cast<float>(fontSize) * characterSize * 0.1f;
    // hypot keeps the size steady as the text turns; d alone would shrink with the cosine.
    const float emOnScreen = em * std::hypot(m.c, m.d);
    const int pixelSize = RenderService::QuantiseTextSize(emOnScreen);
    GlyphFace* face = context.Face(f, pixelSize);
    if (face == nullptr) return;
    TextLayout::Options options;
    options.alignment = alignment;
    options.lineSpacing = lineSpacing;
    const TextBlock block = TextLayout::Lay(*face, text, options);
    // Face pixels (y down, from the block's top left) to the object's space (y up, at the anchor).
    const float s = em / static_cast<float>(pixelSize);
    // With s = 0.05, both shares 0.5 and a 100 x 40 block, the corners land at (-2.5, 1) and (2.5,
    // -1).
    const float ox = HorizontalShare(anchor) * block.width, oy = VerticalShare(anchor) * block.height;
    const Affine2D toLocal{s, 0, 0, -s, -ox * s, oy * s};
    lastLocalRect_ = Rect(-ox * s, (oy - block.height) * s, block.width * s, block.height * s);
    context.DrawText(block, m * toLocal, color * materialTint());
}

}  // namespace platform
