#include "economy/ButtonAddMoney.h"

#include <string>

#include "audio_text/TextTranslator.h"
#include "economy/ChargeableCommonHolder.h"
#include "economy/MoneyController.h"
#include "economy/PanelRewardedVideo.h"
#include "platform/core/World.h"

namespace game {

void ButtonAddMoney::OnButton() {
    ButtonBase::OnButton();
    PanelRewardedVideo* panel = PanelRewardedVideo::instance.Get();
    if (panel == nullptr) return;
    // The amount every reward pays: the wallet's, or the scene's price list's before the wallet
    // has one.
    const MoneyController* wallet = world().FindObjectOfType<MoneyController>();
    const int coins = wallet != nullptr ? wallet->RewardCoins() : ChargeableCommonHolder::kLowestPrice;
    panel->ShowHide(true);
    panel->SetText(TextTranslator::Translate("WatchvideoADtoget") + std::to_string(coins) +
                   TextTranslator::Translate("coins"));
}

}  // namespace game
