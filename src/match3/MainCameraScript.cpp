/*
 * Finds the piece under the pointer once, at the press, and keeps it in pressed_ until the
 * release, so a drag that leaves the piece still reports to it. A press that meets nothing stores
 * null, and Deliver then drops the drags and the release.
 */
#include "match3/MainCameraScript.h"

#include "match3/PlayingObjectTouch.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/physics/Physics2D.h"

namespace game {

template <class F>
void MainCameraScript::Deliver(platform::SceneObject* object, F callback) {
    if (object == nullptr) return;
    for (PlayingObjectTouch* touch : object->GetComponents<PlayingObjectTouch>()) {
        // Checked for each component just before its call, since an earlier callback may have
        // changed its state.
        if (touch->IsAlive() && touch->isActiveAndEnabled()) (touch->*callback)();
    }
}

platform::SceneObject* MainCameraScript::PieceUnderPointer() const {
    const platform::Camera* camera = world().mainCamera();
    auto* physics = world().TryGetService<platform::Physics2D>();
    if (camera == nullptr || physics == nullptr) return nullptr;
    const auto hit = physics->Raycast(camera->ScreenPointToRay(world().input().mousePosition()));
    return hit && hit->collider ? &hit->collider->sceneObject() : nullptr;
}

void MainCameraScript::Update() {
    const platform::Input& input = world().input();
    constexpr int kPointer = platform::Input::kPrimaryButton;
    if (input.GetMouseButtonDown(kPointer)) {
        pressed_ = PieceUnderPointer();
        Deliver(pressed_.Get(), &PlayingObjectTouch::OnPointerDown);
    } else if (input.GetMouseButton(kPointer)) {
        Deliver(pressed_.Get(), &PlayingObjectTouch::OnPointerDrag);
    }
    // Not an else branch: a press and a release within one frame must both arrive.
    if (input.GetMouseButtonUp(kPointer)) {
        Deliver(pressed_.Get(), &PlayingObjectTouch::OnPointerUp);
        pressed_ = nullptr;
    }
}

}  // namespace game
