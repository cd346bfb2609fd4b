#pragma once

#include <memory>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace game {

// A clone of a board template at a world position, unturned; none when the scene gives no template.
inline platform::SceneObject* SpawnAt(platform::World& world,
                                      const std::shared_ptr<platform::SceneObject>& tmpl,
                                      platform::Vector3 position) {
    if (!tmpl) return nullptr;
    return &world.Instantiate(*tmpl, position, platform::Quaternion::identity());
}

}  // namespace game
