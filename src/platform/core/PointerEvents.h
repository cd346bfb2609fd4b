#pragma once

#include <functional>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class SceneObject;
class World;

// Sends the primary pointer's press, hold and release to the behaviours of the object whose
// collider is under it. What "under the pointer" means is the physics module's answer.
class PointerEvents {
  public:
    using Picker = std::function<SceneObject*(Vector2 worldPoint)>;

    void SetPicker(Picker picker) { picker_ = std::move(picker); }
    bool hasPicker() const { return static_cast<bool>(picker_); }
    void Dispatch(World& world);

  private:
    template <class F>
    static void SendTo(SceneObject& object, F hook);

    Picker picker_;
    Ref<SceneObject> pressed_;
};

}  // namespace platform
