#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/math/Rect.h"
#include "platform/render/Sprite.h"

namespace platform {

// An invisible area that clips the sprites set to be seen inside (or outside) masks: the bounds
// of its sprite when it has one, otherwise a rectangle of `size` round `offset`, both in its
// object's space and moving, turning and scaling with it. By default it acts on every sprite;
// with a custom range, only on those sorted after the back and up to the front.
class SpriteMask : public ComponentClass<SpriteMask, Behaviour> {
  public:
    std::shared_ptr<Sprite> sprite;
    Vector2 size{1.0f, 1.0f};
    Vector2 offset;
    bool isCustomRangeActive = false;
    std::string frontSortingLayerName = "Default";
    int frontSortingOrder = 0;
    std::string backSortingLayerName = "Default";
    int backSortingOrder = 0;

    static void DeclareFields(Fields<SpriteMask>& f) {
        f.Add("sprite", &SpriteMask::sprite);
        f.Add("size", &SpriteMask::size);
        f.Add("offset", &SpriteMask::offset);
        f.Add("isCustomRangeActive", &SpriteMask::isCustomRangeActive);
        f.Add("frontSortingLayerName", &SpriteMask::frontSortingLayerName);
        f.Add("frontSortingOrder", &SpriteMask::frontSortingOrder);
        f.Add("backSortingLayerName", &SpriteMask::backSortingLayerName);
        f.Add("backSortingOrder", &SpriteMask::backSortingOrder);
    }

    // The masked area in the object's space.
    Rect localRect() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class RenderService;
    int slot_ = -1;
};

}  // namespace platform
