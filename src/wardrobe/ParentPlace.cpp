#include "wardrobe/ParentPlace.h"

#include "platform/render/SpriteRenderer.h"

namespace game {

void ParentPlace::Awake() {
    if (!takeOrderFromCurrenSprite) return;
    if (auto* sprite = GetComponentInChildren<platform::SpriteRenderer>(false))
        orderInLayer = sprite->sortingOrder;
}

}  // namespace game
