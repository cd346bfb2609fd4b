/*
 * Turns a fast tap announced by Swipe into the selection of one item. It casts at the pointer's
 * world point, takes the first hit that carries a MouseClickableItem and, if that item asks for
 * it, requires an allowed zone among the same hits.
 */
#include "input/MouseClickController.h"

#include <algorithm>

#include "input/MouseAllowedZoneItem.h"
#include "input/MouseClickableItem.h"
#include "input/Swipe.h"
#include "platform/core/Camera.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace game {

bool MouseClickController::IsInAllowedZone(const MouseDrag::Hits& hits) {
    return std::any_of(hits.begin(), hits.end(), [](const platform::RaycastHit2D& hit) {
        return hit.collider && hit.collider->GetComponent<MouseAllowedZoneItem>() != nullptr;
    });
}

void MouseClickController::OnEnable() {
    Subscribe(Swipe::OnMouseClickUpFast, this, &MouseClickController::Swipe_OnMouseClickUpFast);
}

void MouseClickController::Swipe_OnMouseClickUpFast(platform::Vector3 /*pos*/) {
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr) {
        world().log().EngineError(
            "MouseClickController on " + sceneObject().Path() +
            " needs a main camera to find what was tapped; tag a camera \"MainCamera\"");
        return;
    }
    // The event's position is not used: the pointer is read again from the input and turned into a
    // world point for the cast.
    const platform::Vector3 w = camera->ScreenToWorldPoint(world().input().mousePosition());
    const MouseDrag::Hits hits = world().GetService<platform::Physics2D>().RaycastAll(w.xy());
    // The first hit that carries a selectable item decides; later hits are not looked at.
    for (const platform::RaycastHit2D& hit : hits) {
        MouseClickableItem* item = hit.collider ? hit.collider->GetComponent<MouseClickableItem>() : nullptr;
        if (item == nullptr) continue;
        // The zone may come before or after the item in the hits. A refused item ends the tap, so
        // a selectable one further back is not tried.
        if (item->isUseAllowedZone && !IsInAllowedZone(hits)) return;
        item->SelectMe();
        world().log().Info("<color=red>HIT </color>" + platform::ToString(*item));
        return;
    }
}

}  // namespace game
