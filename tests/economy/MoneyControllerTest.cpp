/*
 * Checks how coins are spent, earned, stored and shown. A request to buy either takes the price
 * from the balance or opens an offer, and a video watched to its end pays 50 coins into that same
 * balance. Tests set the balance in the preferences under "money" and read it back through
 * MoneyController and the counter's text, so the stored and the shown value are checked together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "WalletFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The 50 is what a video pays, not what the buyer lacks: with 49 coins for a price of 50 the text
// is the same.
const std::string kOffer = "Not enough coins!\nWatch a video to get 50 coins";

// When bought is true, balanceAfter is balance minus price (120 - 50 = 70), otherwise it equals
// balance. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct PurchaseCase {
    const char* name;
    int balance;
    int price;
    bool bought;
    int balanceAfter;
};

class PurchaseDecisionTest : public WalletFixture, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseDecisionTest, TheWalletBuysWhenTheBalanceIsAtLeastThePriceAndOffersAVideoOtherwise) {
    const PurchaseCase c = GetParam();
    prefs().SetInt("money", c.balance);
    hat->price = c.price;
    // The first frame runs with balance and price in place. Its log is then cleared, because a
    // purchase below must leave exactly one game line.
    t.Step();
    t.log().Clear();

    hat->TryPurchase();
    t.Step();

    EXPECT_EQ(hat->IsPurchased(), c.bought);
    EXPECT_EQ(MoneyController::Money(), c.balanceAfter);
    EXPECT_EQ(OfferOpen(), !c.bought);
    if (c.bought) {
        EXPECT_THAT(t.gameLines(), ElementsAre("<color=black>Log_spend_virtual_currency</color>"));
        EXPECT_TRUE(AudioController::IsSoundPlaying("purchase_2"));
        EXPECT_EQ(counter->text->text, std::to_string(c.balanceAfter));
        EXPECT_THAT(AnalyticsLines(), Contains(HasSubstr("Hat3__" + std::to_string(c.price))));
    } else {
        EXPECT_EQ(Offer(), kOffer);
        EXPECT_EQ(wallet->_lowestPrice, 50);
        EXPECT_EQ(ads().requests().back().format, "rewarded")
            << "a fresh rewarded advertisement is asked for";
    }
}

// The rows sit on the edge of the rule: 50 coins for a price of 50 buys and leaves 0, while 49
// coins are refused and stay 49. A price of zero is met even by an empty wallet.
INSTANTIATE_TEST_SUITE_P(Balances, PurchaseDecisionTest,
                         ::testing::Values(PurchaseCase{"EqualBalanceBuysAndLeavesZero", 50, 50, true, 0},
                                           PurchaseCase{"PriceZeroIsAlwaysBought", 0, 0, true, 0},
                                           PurchaseCase{"MoreThanEnough", 120, 50, true, 70},
                                           PurchaseCase{"OneCoinShort", 49, 50, false, 49}),
                         [](const auto& c) { return std::string(c.param.name); });

class MoneyControllerTest : public WalletFixture {};

TEST_F(MoneyControllerTest, EveryFurtherRequestWithoutEnoughCoinsRewritesTheOfferAndBuysNothing) {
    t.Step();
    hat->TryPurchase();
    // Foreign text shows whether the second refusal writes the offer anew or only leaves the old
    // one standing.
    panel->SetText("something else");
    const std::size_t requests = ads().requests().size();

    hat->TryPurchase();

    EXPECT_EQ(Offer(), kOffer);
    EXPECT_EQ(ads().requests().size(), requests + 1);
    EXPECT_FALSE(hat->IsPurchased());
    EXPECT_TRUE(hat->_ImageCoin->activeSelf());
}

struct RewardStart {
    const char* name;
    bool fromLockedItem;  // else from the coin counter's "+"
};

class RewardTest : public WalletFixture, public ::testing::WithParamInterface<RewardStart> {};

TEST_P(RewardTest, AWatchedVideoPaysTheOfferedCoinsWhicheverWayTheOfferWasOpened) {
    t.StepSeconds(1.0f);  // the first rewarded advertisement has loaded
    if (GetParam().fromLockedItem) {
        hat->TryPurchase();
        t.StepSeconds(1.0f);  // the fresh one asked for by the request
        EXPECT_EQ(Offer(), kOffer);
    } else {
        addMoney->OnButton();
        EXPECT_EQ(Offer(), "Watch a video to get 50 coins") << "the coins a video really pays";
    }
    ASSERT_TRUE(OfferOpen());
    t.log().Clear();

    watch->OnButton();
    EXPECT_EQ(Offer(), "Loading… ");
    t.Step();
    EXPECT_EQ(ads().fullScreenFormat(), "rewarded");
    // Long enough for the video to end and pay. Nothing was stored before, so the 50 below is the
    // reward alone.
    t.StepSeconds(5.2f);

    EXPECT_EQ(MoneyController::Money(), 50);
    EXPECT_EQ(counter->text->text, "50");
    EXPECT_THAT(t.gameLines(), Contains("<color=red>REWARD</color>"));
    EXPECT_THAT(AnalyticsLines(),
                ElementsAre(HasSubstr("rewardVideo.Show"), HasSubstr("rewardVideo.OnReward")));
    t.StepSeconds(0.3f);
    EXPECT_FALSE(OfferOpen());
    EXPECT_FALSE(hat->IsPurchased()) << "the reward buys nothing by itself";
}

INSTANTIATE_TEST_SUITE_P(Offers, RewardTest,
                         ::testing::Values(RewardStart{"FromALockedItem", true},
                                           RewardStart{"FromTheCounter", false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(MoneyControllerTest, AVideoThatFailsToLoadOrShowNeverPaysAndTheOfferStillCloses) {
    for (auto mode : {platform::DesktopAdsMode::FailLoad, platform::DesktopAdsMode::FailShow}) {
        // The mode is set before the load, so that the request already runs under it. Both passes
        // share one scene, so each must end with the offer closed.
        ads().SetMode(mode);
        ManagerGoogle::Instance->LoadRewardedInterstitialAd();  // in place of the one loaded at start-up
        addMoney->OnButton();
        t.StepSeconds(1.0f);
        watch->OnButton();
        t.StepSeconds(6.0f);
        EXPECT_EQ(ads().fullScreenFormat(), "");
        EXPECT_EQ(MoneyController::Money(), 0);
        cancel->OnButton();
        t.StepSeconds(0.3f);
        EXPECT_FALSE(OfferOpen());
    }
}

TEST_F(MoneyControllerTest, HitsRewardsAndTheQKeyRaiseTheAddEventButSpendingDoesNot) {
    std::vector<int> added;
    auto sub = MoneyController::OnAddMoney.Subscribe([&](int v) { added.push_back(v); });
    t.Step();

    Superchance::OnHitChance.Raise(*t.Make<Superchance>("Star").GetComponent<Superchance>(), 3);
    ManagerGoogle::Instance->OnUserEarnedReward.Raise();
    t->input().SetDebugKeys(true);
    t.PressKey(platform::Key::Q);
    hat->TryPurchase();

    // A fourth entry would mean that buying the hat raised the event too. The assertion is fatal
    // because the next lines index three elements.
    ASSERT_EQ(added.size(), 3u);
    EXPECT_EQ(added[0], 3);
    EXPECT_EQ(added[1], 50);
    EXPECT_GE(added[2], 500);
    EXPECT_LE(added[2], 1110);
    EXPECT_THAT(t.gameLines(), Contains("<color=black>KeyCode.Q</color>"));
    EXPECT_TRUE(hat->IsPurchased());
    // The Q key's amount is known only as a range, so the sum uses the value received: with 500 it
    // is 3 + 50 + 500 - 50 = 503.
    EXPECT_EQ(MoneyController::Money(), 3 + 50 + added[2] - 50);
}

TEST_F(MoneyControllerTest, TheCounterShowsTheStoredBalanceFromTheStartAndBumpsOnEveryChange) {
    prefs().SetInt("money", 42);
    t.Step();
    EXPECT_EQ(counter->text->text, "42");
    EXPECT_FALSE(counter->anim->GetBool("Trigger"));

    MoneyController::RemoveMoney(2);

    EXPECT_EQ(counter->text->text, "40");
    EXPECT_TRUE(counter->anim->GetBool("Trigger"));
}

TEST_F(MoneyControllerTest, AStoredBalanceThatIsNoWholeNumberCountsAsZeroAndStaysUntilARealChange) {
    EXPECT_EQ(MoneyController::Money(), 0) << "missing";
    EXPECT_TRUE(t.engineLines().empty());

    prefs().SetString("money", "lots");
    EXPECT_EQ(MoneyController::Money(), 0);
    EXPECT_THAT(t.engineLines(), ElementsAre(HasSubstr("not a whole number")));
    t.Step();
    EXPECT_EQ(counter->text->text, "0");
    // Reading and showing the balance must not write it back. The text stays until AddMoney counts
    // on from zero, 0 + 5 = 5.
    EXPECT_EQ(prefs().GetString("money"), "lots");

    MoneyController::AddMoney(5);
    EXPECT_EQ(prefs().GetInt("money"), 5);
}

// The balance at either end of an int: coins added or spent stay at the end rather than wrap.
TEST_F(MoneyControllerTest, TheLargestAndSmallestStoredBalancesStayAtTheirEnds) {
    constexpr int kTop = std::numeric_limits<int>::max(), kBottom = std::numeric_limits<int>::min();
    prefs().SetInt("money", kTop);
    // A plain int sum would overflow here, which is undefined in C++, so the bound has to be
    // applied without ever forming that sum.
    MoneyController::AddMoney(50);
    EXPECT_EQ(MoneyController::Money(), kTop);
    prefs().SetInt("money", kBottom);
    MoneyController::RemoveMoney(50);
    EXPECT_EQ(MoneyController::Money(), kBottom);
}

}  // namespace
}  // namespace game::testing
