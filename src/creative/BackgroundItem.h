#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector2.h"

namespace game {

// One background of a scene, with the area the camera drifts in while it is shown and the range
// of drift speeds.
class BackgroundItem : public platform::ComponentClass<BackgroundItem, platform::Behaviour> {
  public:
    float maxLeft = 0.0f;
    float maxRight = 0.0f;
    float maxTop = 0.0f;
    float maxBottom = 0.0f;
    float minSpeed = 0.1f;
    float maxSpeed = 0.2f;

    static void DeclareFields(platform::Fields<BackgroundItem>& f) {
        f.Add("maxLeft", &BackgroundItem::maxLeft)
            .Add("maxRight", &BackgroundItem::maxRight)
            .Add("maxTop", &BackgroundItem::maxTop)
            .Add("maxBottom", &BackgroundItem::maxBottom)
            .Add("minSpeed", &BackgroundItem::minSpeed)
            .Add("maxSpeed", &BackgroundItem::maxSpeed);
    }

    // A point drawn uniformly inside the drift area; bounds given the wrong way round still work.
    platform::Vector2 GetRandomPos() const;
    // A speed drawn uniformly from the range.
    float GetRandomSpeed() const;
};

}  // namespace game
