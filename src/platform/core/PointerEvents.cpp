/*
 * Turns the primary button's state into mouse hooks. A press stores the object under the pointer
 * in pressed_; drag and release then go to that object, wherever the pointer has moved. If the
 * press hit nothing or the object has since been destroyed, pressed_ reads as none and no hook
 * runs.
 */
#include "platform/core/PointerEvents.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace platform {

template <class F>
void PointerEvents::SendTo(SceneObject& object, F hook) {
    for (Behaviour* b : object.GetComponents<Behaviour>()) {
        // Checked per behaviour, since an earlier hook may have disabled or destroyed this one.
        if (b->IsAlive() && b->isActiveAndEnabled()) hook(*b);
    }
}

void PointerEvents::Dispatch(World& world) {
    if (!picker_) return;
    const Input& input = world.input();
    Camera* camera = world.mainCamera();
    if (camera == nullptr) return;
    auto under = [&] {
        return picker_(static_cast<Vector2>(camera->ScreenToWorldPoint(input.mousePosition())));
    };

    if (input.GetMouseButtonDown(Input::kPrimaryButton)) {
        pressed_ = under();
        if (SceneObject* o = pressed_.Get()) SendTo(*o, [](Behaviour& b) { b.OnMouseDown(); });
    } else if (input.GetMouseButton(Input::kPrimaryButton)) {
        if (SceneObject* o = pressed_.Get()) SendTo(*o, [](Behaviour& b) { b.OnMouseDrag(); });
    }
    if (input.GetMouseButtonUp(Input::kPrimaryButton)) {
        SceneObject* o = pressed_.Get();
        pressed_ = nullptr;
        if (o == nullptr) return;
        // Picked before OnMouseUp, which may move or destroy the object; IsAlive then guards the
        // last hook.
        const bool stillOver = under() == o;
        SendTo(*o, [](Behaviour& b) { b.OnMouseUp(); });
        if (stillOver && o->IsAlive()) SendTo(*o, [](Behaviour& b) { b.OnMouseUpAsButton(); });
    }
}

}  // namespace platform
