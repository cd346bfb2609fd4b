#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/physics/Collider2D.h"

namespace platform {

// One collider met by a 2D cast: where, with which surface normal, and how far along the cast.
// A cast that starts inside a collider meets it at distance 0.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
};

}  // namespace platform
