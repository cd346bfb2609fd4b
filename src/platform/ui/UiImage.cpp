/*
 * Draws the element's rectangle as a quad: narrows it to the sprite's proportions if asked,
 * carries its corners through the object's matrix and the current view, and passes on the fraction
 * to show.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/DrawContext.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void UiImage::Populate(DrawContext& context, Color tint) {
    const RectTransform* rt = rectTransform();
    if (rt == nullptr) return;
    Rect r = rt->rect();
    if (preserveAspect && sprite && sprite->size().y > 0.0f && r.height > 0.0f) {
        const float aspect = sprite->size().x / sprite->size().y;
        // A 100 by 50 sprite has aspect 2; in a 300 by 100 rectangle (ratio 3) the width shrinks
        // to 200, centred.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r = {r.center().x - w * 0.5f, r.y, w, r.height};
        } else {
            const float h = r.width / aspect;
            r = {r.x, r.center().y - h * 0.5f, r.width, h};
        }
    }
    const Affine2D m = context.view() * Affine2D::FromMatrix(transform().localToWorldMatrix());
    const Quad q{m.Apply(r.min()), m.Apply({r.xMax(), r.yMin()}), m.Apply(r.max()),
                 m.Apply({r.xMin(), r.yMax()})};
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    // In fractions of the image: a fill of 0.25 from the right shows x from 0.75 to 1.
    const Rect part = fillOrigin == FillOrigin::Left ? Rect(0, 0, fill, 1) : Rect(1 - fill, 0, fill, 1);
    context.DrawImage(sprite, q, color * tint, SpriteMaskInteraction::None, {}, part);
}

}  // namespace platform
