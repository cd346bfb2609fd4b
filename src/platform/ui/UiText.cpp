/*
 * Lays out the text in face pixels, then draws the block through a matrix that takes it to canvas
 * units, the object's transform and the view. Glyphs are thus rasterised near their size on screen
 * instead of being stretched.
 */
#include "platform/ui/UiText.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderService.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void UiText::Populate(DrawContext& context, Color tint) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr || text.empty() || fontSize <= 0) return;
    auto* service = world().TryGetService<RenderService>();
    const std::shared_ptr<const Font> f =
        font ? font : (service != nullptr ? service->defaultFont() : nullptr);
    const Affine2D m = context.view() * Affine2D::FromMatrix(transform().localToWorldMatrix());
    // The length of (c, d) is the vertical scale on screen. Font size 14 at scale 2 asks for 28
    // pixels; if quantising keeps 28, s is 0.5.
    const int pixelSize =
        RenderService::QuantiseTextSize(static_cast<float>(fontSize) * std::hypot(m.c, m.d));
    GlyphFace* face = context.Face(f, pixelSize);
    if (face == nullptr) return;
    const Rect r = rt->rect();
    const float s =
        static_cast<float>(fontSize) / static_cast<float>(pixelSize);  // canvas units per face pixel
    TextLayout::Options options;
    options.alignment = AlignmentOf(alignment);
    options.lineSpacing = lineSpacing;
    options.alignWidth = r.width / s;
    options.wrapWidth = wrap ? r.width / s : 0.0f;
    const TextBlock block = TextLayout::Lay(*face, text, options);
    const float top = VerticalShare(alignment) * (r.height / s - block.height);
    // The negative scale flips the block, whose y runs down from its top line.
    const Affine2D toLocal{s, 0, 0, -s, r.xMin(), r.yMax() - top * s};
    context.DrawText(block, m * toLocal, color * tint);
}

}  // namespace platform
