#pragma once

#include <memory>

#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMaskInteraction.h"

namespace platform {

// Draws a sprite at its object's place, rotation and scale, tinted by a colour (alpha included),
// mirrored about its pivot when flipped, and clipped by sprite masks when asked.
class SpriteRenderer : public ComponentClass<SpriteRenderer, Renderer> {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    static void DeclareFields(Fields<SpriteRenderer>& f) {
        f.Add("sprite", &SpriteRenderer::sprite);
        f.Add("color", &SpriteRenderer::color);
        f.Add("flipX", &SpriteRenderer::flipX);
        f.Add("flipY", &SpriteRenderer::flipY);
        f.Add("maskInteraction", &SpriteRenderer::maskInteraction);
    }

    // The sprite's rectangle in the object's space (empty without a sprite), flips applied.
    Rect localRect() const;
    Bounds bounds() const override;
    void Draw(DrawContext& context, SortKey key) override;
};

}  // namespace platform
