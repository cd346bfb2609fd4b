/*
 * Keeps the coin balance in the preference store and turns game events into changes of it. Every
 * change goes through AddMoney or RemoveMoney to Store, which clamps the sum, writes it and
 * refreshes the on-screen counter. The component's handlers sit on top: a purchase request is paid
 * or answered with the advertisement offer, while bonus hits and finished advertisements add
 * coins. The reward amount is cached in _lowestPrice, where 0 means not yet fetched from the
 * scene.
 */
#include "economy/MoneyController.h"

#include <limits>
#include <string>

#include "audio_text/AudioController.h"
#include "audio_text/TextTranslator.h"
#include "economy/ChargeableCommonHolder.h"
#include "economy/PanelRewardedVideo.h"
#include "economy/TextMoney.h"
#include "platform/core/EnumNames.h"
#include "platform/core/World.h"
#include "platform/storage/PreferenceStore.h"
#include "services/AnalyticsEvents.h"
#include "services/ManagerAnalytics.h"
#include "services/ManagerGoogle.h"
#include "wardrobe/DecorItem.h"

namespace game {
namespace {

platform::World& World() {
    return *platform::World::Current();
}

platform::PreferenceStore& Prefs() {
    return World().GetService<platform::PreferenceStore>();
}

}  // namespace

int MoneyController::Money() {
    const platform::PreferenceStore& prefs = Prefs();
    if (!prefs.HasKey(kMoneyKey)) return 0;
    // A key that holds another type reads as the default, so two defaults tell it apart.
    const int value = prefs.GetInt(kMoneyKey, 0);
    // With a stored 7 both reads give 7 and the balance is 7; with a text under the key the reads
    // give 0 and 1, so they differ and the balance counts as 0.
    if (value != prefs.GetInt(kMoneyKey, 1)) {
        World().log().EngineError(std::string("the stored coins (\"") + kMoneyKey +
                                  "\") are not a whole number; counting 0 until the balance changes");
        return 0;
    }
    return value;
}

void MoneyController::Store(long long balance) {
    // Whole coins only ever grow by small amounts; stay inside int rather than wrap around.
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The sum arrives as long long so that it cannot overflow before this clamp: 2147483647 + 50
    // is 2147483697 and is stored as 2147483647. The lower bound is the smallest int, not 0, so a
    // caller that must not go into debt checks the balance first.
    const int stored = static_cast<int>(balance < lo ? lo : (balance > hi ? hi : balance));
    Prefs().SetInt(kMoneyKey, stored);
    if (TextMoney* counter = TextMoney::instance.Get()) counter->SetText(std::to_string(stored));
}

void MoneyController::AddMoney(int value) {
    // Widening comes before the addition; adding two ints first could overflow before Store gets
    // to clamp.
    Store(static_cast<long long>(Money()) + value);
    // Raised after the write, so a listener that asks for Money() sees the new balance. It carries
    // the requested amount, even when the clamp stored less.
    OnAddMoney.Raise(value);
}

// Unlike AddMoney this raises no event; the counter still follows, because Store updates it.
void MoneyController::RemoveMoney(int value) {
    Store(static_cast<long long>(Money()) - value);
}

void MoneyController::OnEnable() {
    Subscribe(Chargeable::OnTryPurchase, this, &MoneyController::Chargeable_OnTryPurchase);
    Subscribe(Superchance::OnHitChance, this, &MoneyController::Superchance_OnHitChance);
    if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) {
        Subscribe(ads->OnUserEarnedReward, this, &MoneyController::RewardBasedVideo_OnAdRewarded);
    } else {
        world().log().EngineError("the wallet " + sceneObject().Path() +
                                  " finds no ads manager; rewarded advertisements cannot pay coins");
    }
}

void MoneyController::TakeLowestPriceFromScene() {
    if (ChargeableCommonHolder* holder = ChargeableCommonHolder::instance.Get()) {
        _lowestPrice = holder->GetLowestPrice();
        return;
    }
    world().log().EngineError(
        std::string("the scene has no ChargeableCommonHolder; a rewarded advertisement pays ") +
        std::to_string(ChargeableCommonHolder::kLowestPrice) + " coins");
    _lowestPrice = ChargeableCommonHolder::kLowestPrice;
}

// Gives the same amount as TakeLowestPriceFromScene but neither caches it nor logs a missing
// holder, so it can be called at any time, even before a purchase was refused.
int MoneyController::RewardCoins() const {
    if (_lowestPrice != 0) return _lowestPrice;
    const ChargeableCommonHolder* holder = ChargeableCommonHolder::instance.Get();
    return holder != nullptr ? holder->GetLowestPrice() : ChargeableCommonHolder::kLowestPrice;
}

void MoneyController::Chargeable_OnTryPurchase(Chargeable& chargeable) {
    // A balance equal to the price is enough: 50 coins buy a tag of 50 and leave 0.
    if (Money() < chargeable.price) {
        // Must run before the message is built, since the text below reads _lowestPrice.
        TakeLowestPriceFromScene();
        if (ManagerGoogle* ads = ManagerGoogle::Instance.Get()) ads->LoadRewardedInterstitialAd();
        if (PanelRewardedVideo* panel = PanelRewardedVideo::instance.Get()) {
            panel->ShowHide(true);
            panel->SetText(TextTranslator::Translate("Notenoughcoins") + "\n" +
                           TextTranslator::Translate("WatchvideoADtoget") + std::to_string(_lowestPrice) +
                           TextTranslator::Translate("coins"));
        } else {
            world().log().EngineError(
                "the scene has no PanelRewardedVideo; the offer of coins cannot be shown");
        }
        return;
    }
    RemoveMoney(chargeable.price);
    chargeable.SetPurchased();
    AudioController::Play(kPurchaseSound).Group(StreamGroup::FX).Start();
    std::string item = chargeable.name();
    if (const DecorItem* decor = chargeable.GetComponent<DecorItem>())
        item = std::string(platform::EnumName(decor->curDecType)) + "_" + item;
    ManagerAnalytics::Log_spend_virtual_currency(item, std::to_string(chargeable.price),
                                                 world().activeScene().name());
}

void MoneyController::Superchance_OnHitChance(Superchance& /*superchance*/, int moneyReward) {
    AddMoney(moneyReward);
}

void MoneyController::RewardBasedVideo_OnAdRewarded() {
    world().log().Info("<color=red>REWARD</color>");
    // Still 0 when no purchase was refused before the advertisement, as when the offer was opened
    // from the coin counter's button; without this fetch the reward would be 0 coins.
    if (_lowestPrice == 0) TakeLowestPriceFromScene();
    AddMoney(_lowestPrice);
    if (PanelRewardedVideo* panel = PanelRewardedVideo::instance.Get()) panel->ShowHide(false);
    analytics::Send(analytics::kPurchase, analytics::kAdSource, analytics::kRewardVideoOnReward);
}

void MoneyController::Update() {
    if (!world().input().GetDebugKeyDown(platform::Key::Q)) return;
    world().log().Info("<color=black>KeyCode.Q</color>");
    AddMoney(world().random().Range(kDebugCoinsMin, kDebugCoinsMax + 1));
}

}  // namespace game
