/*
 * Gives a mask its area and enters it with the world's RenderService while enabled; without that
 * service both hooks do nothing.
 */
#include "platform/render/SpriteMask.h"

#include "platform/core/World.h"
#include "platform/render/RenderService.h"

namespace platform {

Rect SpriteMask::localRect() const {
    if (sprite) return sprite->localRect();
    // Size 2 by 1 at offset (0, 0) starts at (-1, -0.5).
    return {offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, size.x, size.y};
}

void SpriteMask::OnEnable() {
    if (auto* service = world().TryGetService<RenderService>()) service->Add(*this);
}

void SpriteMask::OnDisable() {
    if (auto* service = world().TryGetService<RenderService>()) service->Remove(*this);
}

}  // namespace platform
