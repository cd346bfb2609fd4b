#pragma once

#include "economy/Chargeable.h"
#include "economy/Superchance.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace game {

// The coin wallet. The balance is the int "money" in the preference store, read and written by
// the class-wide operations, so it outlives scenes and restarts. The component in a dressing
// scene decides the price tags' purchase requests: with enough coins it buys at once, otherwise it
// opens the rewarded-video offer. It also pays bonus hits and rewarded advertisements, and the
// debug key Q adds coins.
class MoneyController : public platform::ComponentClass<MoneyController, platform::Behaviour> {
  public:
    using DelMoneyAdd = platform::Event<int>;

    static inline DelMoneyAdd OnAddMoney;
    int _lowestPrice = 0;

    static constexpr const char* kMoneyKey = "money";
    static constexpr const char* kPurchaseSound = "purchase_2";
    static constexpr int kDebugCoinsMin = 500;
    static constexpr int kDebugCoinsMax = 1110;

    // The stored balance: 0 when missing, and 0 with an error line when it is not a whole number
    // (the stored value is then left as it is until the balance really changes).
    static int Money();
    static void AddMoney(int value);
    static void RemoveMoney(int value);

    void Chargeable_OnTryPurchase(Chargeable& chargeable);
    void Superchance_OnHitChance(Superchance& superchance, int moneyReward);
    void RewardBasedVideo_OnAdRewarded();

    // The coins one rewarded advertisement pays in this scene, as the offer names them.
    int RewardCoins() const;

    void OnEnable() override;
    void Update() override;

  private:
    static void Store(long long balance);
    void TakeLowestPriceFromScene();
};

}  // namespace game
