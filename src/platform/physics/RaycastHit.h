#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Collider2D.h"

namespace platform {

// The collider met by a ray in space, where the ray met its plane, and how far from the origin.
struct RaycastHit {
    Ref<Collider2D> collider;
    Vector3 point;
    float distance = 0.0f;
};

}  // namespace platform
