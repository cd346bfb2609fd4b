#pragma once

#include "creative/BackgroundItem.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// Shows one of the backgrounds below it and keeps the camera drifting between random points of
// the shown background's area, each drift at a random speed, the next one starting as soon as the
// camera arrives. A background button fades its background in over the old one, which fades out,
// and sends the camera to the centre first. The choice is not kept: every scene load starts with
// the background set in the scene.
class BackgroundController : public platform::ComponentClass<BackgroundController, platform::Behaviour> {
  public:
    platform::Ref<BackgroundItem> curBackgroundItem;

    static void DeclareFields(platform::Fields<BackgroundController>& f) {
        f.Add("curBackgroundItem", &BackgroundController::curBackgroundItem);
    }

    static constexpr float kFadeInSpeed = 1.2f;
    static constexpr float kFadeOutSpeed = 1.0f;
    // A drift point this close to the camera would never start a move; so many draws look for another.
    static constexpr int kDriftDraws = 16;

    void OnStart() override;
    void OnEnable() override;
    void Update() override;

  private:
    void ButtonBackground_OnBGSelect(int bgNumber);
    void CameraController_OnMoveFinished();
    void DoRandomMove();
    BackgroundItem* FindBackground(int bgNumber) const;
};

}  // namespace game
