#include "economy/ButtonWatchRewardedVideo.h"

#include "audio_text/TextTranslator.h"
#include "economy/PanelRewardedVideo.h"
#include "parents/ParentSettings.h"
#include "parents/ParentalGate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "services/ManagerGoogle.h"

namespace game {

void ButtonWatchRewardedVideo::OnEnable() {
    Subscribe(ParentalGate::OnSPassed, this, &ButtonWatchRewardedVideo::ParentalGate_OnSPassed);
}

void ButtonWatchRewardedVideo::OnButton() {
    ButtonBase::OnButton();
    if (!ParentSettings::AskBeforeVideo()) return Watch();
    if (ParentalGate* gate = ParentalGate::instance.Get()) return gate->Ask(GateRequest::RewardedVideo);
    world().log().Error(
        "A grown-up is to be asked before a video, but the scene has no parental gate; "
        "no video is shown");
}

void ButtonWatchRewardedVideo::ParentalGate_OnSPassed(GateRequest request) {
    if (request == GateRequest::RewardedVideo) Watch();
}

void ButtonWatchRewardedVideo::Watch() {
    if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) ads->ShowRewardedInterstitialAd();
    if (PanelRewardedVideo* panel = PanelRewardedVideo::instance.Get())
        panel->SetText(TextTranslator::Translate("loading"));
}

}  // namespace game
