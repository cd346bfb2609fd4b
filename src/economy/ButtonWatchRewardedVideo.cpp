/*
 * Turns a click into two independent steps, a request to the ads manager and a loading text on the
 * panel, each skipped when its target is missing.
 */
#include "economy/ButtonWatchRewardedVideo.h"

#include "audio_text/TextTranslator.h"
#include "economy/PanelRewardedVideo.h"
#include "services/ManagerGoogle.h"

namespace game {

void ButtonWatchRewardedVideo::OnButton() {
    ButtonBase::OnButton();
    if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) ads->ShowRewardedInterstitialAd();
    if (PanelRewardedVideo* panel = PanelRewardedVideo::instance.Get())
        panel->SetText(TextTranslator::Translate("loading"));
}

}  // namespace game
