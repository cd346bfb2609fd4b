#pragma once

#include <optional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class Scene;
class SceneObject;
class Transform;

// Copies an object tree: objects, transforms, components and their declared fields, with
// references into the tree re-pointed at the copies. The copy wakes up only once it is complete.
class Cloner {
  public:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    static SceneObject& Clone(Scene& into, const SceneObject& original, Transform* parent,
                              std::optional<Pose> pose = std::nullopt);
};

}  // namespace platform
