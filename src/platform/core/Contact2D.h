#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class Component;
class SceneObject;

// One side's view of a 2D contact: the other object and its collider.
struct Contact2D {
    Ref<SceneObject> other;
    Ref<Component> otherCollider;
    Vector2 point;
};

}  // namespace platform
