/*
 * Places a sprite's rectangle in the world for bounds and on the screen for drawing. Both start
 * from the sprite's own rectangle, with the pivot at the origin, and apply flips before the
 * object's transform, so mirroring happens about the pivot.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Transform.h"
#include "platform/render/Affine2D.h"
#include "platform/render/DrawContext.h"

namespace platform {

Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    Rect r = sprite->localRect();
    // A rectangle from -0.2 to 0.8 becomes -0.8 to 0.2: the negated right edge is the new left
    // edge.
    if (flipX) r.x = -r.xMax();
    if (flipY) r.y = -r.yMax();
    return r;
}

Bounds SpriteRenderer::bounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    const Rect r = localRect();
    // All four corners are needed, since under rotation any of them can be the outermost.
    Bounds b(m.MultiplyPoint({r.xMin(), r.yMin(), 0}), {});
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.yMin(), 0}));
    b.Encapsulate(m.MultiplyPoint({r.xMax(), r.yMax(), 0}));
    b.Encapsulate(m.MultiplyPoint({r.xMin(), r.yMax(), 0}));
    return b;
}

void SpriteRenderer::Draw(DrawContext& context, SortKey key) {
    if (!sprite) return;
    const Affine2D m = context.view() * Affine2D::FromMatrix(transform().localToWorldMatrix());
    // Takes the sprite's unflipped rectangle; this class's own localRect() would apply the flip
    // twice.
    const Rect r = sprite->localRect();
    // A flip mirrors the corners about the pivot; the picture's corners stay where they were.
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    const Quad q{m.Apply({sx * r.xMin(), sy * r.yMin()}), m.Apply({sx * r.xMax(), sy * r.yMin()}),
                 m.Apply({sx * r.xMax(), sy * r.yMax()}), m.Apply({sx * r.xMin(), sy * r.yMax()})};
    context.DrawImage(sprite, q, color * materialTint(), maskInteraction, key);
}

}  // namespace platform
