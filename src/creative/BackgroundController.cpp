/*
 * Runs the camera drift as a loop: DoRandomMove sets a target, the camera's arrival event calls it
 * again, and Update restarts the loop when no move came about. Choosing a background only
 * redirects the camera and swaps curBackgroundItem; the drift then continues by itself in the new
 * area, since every drift reads its bounds and speed from the current item.
 */
#include "creative/BackgroundController.h"

#include <cmath>

#include "creative/ButtonBackground.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "ui/CameraController.h"
#include "util/Extensions.h"
#include "util/TransformExtender.h"

namespace game {
namespace {

bool Near(platform::Vector2 a, platform::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y) < CameraController::kArrivedWithin;
}

platform::Vector2 CameraPoint(const CameraController& camera) {
    return camera.transform().position().xy();
}

}  // namespace

void BackgroundController::OnEnable() {
    Subscribe(CameraController::OnMoveFinished, this, &BackgroundController::CameraController_OnMoveFinished);
    Subscribe(ButtonBackground::OnBGSelect, this, &BackgroundController::ButtonBackground_OnBGSelect);
}

void BackgroundController::OnStart() {
    for (auto* background : GetComponentsInChildren<BackgroundItem>(true))
        background->sceneObject().SetActive(false);
    // Switched on after the loop has hidden all of them, so the scene starts with at most one
    // visible background.
    if (curBackgroundItem) curBackgroundItem->sceneObject().SetActive(true);
    DoRandomMove();
}

void BackgroundController::CameraController_OnMoveFinished() {
    DoRandomMove();
}

void BackgroundController::DoRandomMove() {
    CameraController* camera = CameraController::instance.Get();
    if (camera == nullptr || !curBackgroundItem) return;
    platform::Vector2 target = curBackgroundItem->GetRandomPos();
    // The draw above the loop counts as the first, so at most 16 points are tried. If the area is
    // tiny, even the last one may be near the camera; it is used anyway, and Update then asks for
    // another drift.
    for (int draw = 1; draw < kDriftDraws && Near(target, CameraPoint(*camera)); ++draw)
        target = curBackgroundItem->GetRandomPos();
    camera->SetTarget(target)
        .SetSpeedMove(curBackgroundItem->GetRandomSpeed())
        .SetCameraMovementType(CameraController::CameraMovementType::lerp)
        .AllowMove(true);
}

BackgroundItem* BackgroundController::FindBackground(int bgNumber) const {
    BackgroundItem* found = nullptr;
    for (auto* background : GetComponentsInChildren<BackgroundItem>(true)) {
        // The search goes on after a match, so when two names carry the same number the last one
        // found wins.
        if (Extensions::GetNumberFromName(background->name()) == bgNumber) found = background;
    }
    return found;
}

void BackgroundController::ButtonBackground_OnBGSelect(int bgNumber) {
    // Choosing the background already shown must not restart its fade or pull the camera back to
    // the centre.
    if (curBackgroundItem && Extensions::GetNumberFromName(curBackgroundItem->name()) == bgNumber) return;
    BackgroundItem* next = FindBackground(bgNumber);
    if (next == nullptr) return;
    CameraController* camera = CameraController::instance.Get();
    if (camera != nullptr) camera->SetTarget(0, 0);

    platform::Transform& nextTr = next->transform();
    // The starting colour is set before the object is switched on, so the background does not
    // flash up at full strength before its fade.
    TransformExtender::SetColor(&nextTr, 0.0f, 1.0f);
    next->sceneObject().SetActive(true);
    TransformExtender::LerpColor(&nextTr, 1.0f, kFadeInSpeed);
    if (curBackgroundItem) TransformExtender::LerpColor(&curBackgroundItem->transform(), 0.0f, kFadeOutSpeed);
    // Replaced last, because the fade-out above still needs the old item. From here on, the next
    // arrival draws its point from the new background.
    curBackgroundItem = next;
}

// A target the camera reaches within one step (or is at already) never raises a move, so no
// arrival would ever start the next drift: start it here instead.
void BackgroundController::Update() {
    const CameraController* camera = CameraController::instance.Get();
    // While the camera is moving, the arrival event will carry on the drift; while it is halted or
    // following something, no drift may start.
    if (camera == nullptr || !camera->moveAllowed || camera->needFollow || camera->IsCameraInMoveNow())
        return;
    if (Near(CameraPoint(*camera), camera->posTarget)) DoRandomMove();
}

}  // namespace game
