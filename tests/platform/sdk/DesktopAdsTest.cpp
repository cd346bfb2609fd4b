/*
 * Plays desktop ads through simulated frames, taps and captured pixels, checking what the player
 * sees, which presses reach the game and when callbacks arrive. PressProbe stands for the game: a
 * tap that an ad takes must leave its count unchanged. A frame lasts 0.1 seconds and loading takes
 * simulated time, so the tests step past kLoadSeconds before they expect an ad to be ready.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../render/RenderFixture.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/DesktopAds.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Notes, frame by frame, whether the game saw a press.
class PressProbe : public ComponentClass<PressProbe, Behaviour> {
  public:
    int presses = 0;
    void Update() override {
        if (world().input().GetMouseButtonDown(0)) ++presses;
    }
};

class DesktopAdsTest : public ::testing::Test {
  protected:
    DesktopAds& ads() { return *t->GetService<Advertising>().As<DesktopAds>(); }

    // Returns null if no ad arrived in time. The callback fills a local variable, so the waiting
    // has to happen before the return.
    std::shared_ptr<RewardedInterstitialAd> LoadRewarded() {
        std::shared_ptr<RewardedInterstitialAd> loaded;
        ads().LoadRewardedInterstitialAd("unit", {}, [&](auto ad, auto) { loaded = std::move(ad); });
        t.StepSeconds(DesktopAds::kLoadSeconds + 0.1f);
        return loaded;
    }
    // The press gets a frame of its own before the release, so the game can see it; two more
    // frames let the release take effect. One tap costs 0.3 seconds of ad time.
    void Tap(Vector2 at) {
        t.PointerDown(at);
        t.Step();
        t.PointerUp(at);
        t.Step(2);
    }
    // Steps first so that the picture shows the current state, which also moves ad timers on by
    // one frame.
    Color32 PixelAt(Vector2 screen) {
        t.Step();
        const Image img = t->GetService<RenderService>().CaptureFrame();
        return img.PixelAt(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    TestWorld t{0.1f};
    // Declared after t because its initializer uses t.
    PressProbe& probe = t.Make<PressProbe>("Probe");
};

TEST_F(DesktopAdsTest, TheBannerIsAStripAtTheBottomThatTakesItsOwnPressesOnly) {
    auto banner = ads().CreateBannerView("unit", AdSize::Banner(), AdPosition::Bottom);
    banner->LoadAd({});
    banner->Show();
    // Show came before the load finished; the request is remembered, and the banner appears later
    // without a second call.
    EXPECT_FALSE(ads().bannerVisible()) << "not loaded yet";
    t.StepSeconds(DesktopAds::kLoadSeconds + 0.1f);
    ASSERT_TRUE(ads().bannerVisible());

    const Rect strip = ads().bannerStrip();
    EXPECT_EQ(strip.y, 0.0f);
    EXPECT_NEAR(strip.center().x, TestWorld::kScreenWidth / 2.0f, 0.5f);
    EXPECT_EQ(PixelAt({strip.xMax() - 8, strip.center().y}), (Color32{235, 244, 255, 255}));

    Tap(strip.center());
    EXPECT_EQ(probe.presses, 0);
    // Same height but 20 pixels past the strip's right edge, so this press belongs to the game.
    Tap({strip.xMax() + 20, strip.center().y});
    EXPECT_EQ(probe.presses, 1);

    banner->Hide();
    EXPECT_FALSE(ads().bannerVisible());
}

TEST_F(DesktopAdsTest, ARewardedCardCoversTheGameCountsDownPaysAfterFiveSecondsAndThenCloses) {
    auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    std::vector<std::string> journal;
    auto closed = ad->OnAdFullScreenContentClosed.Subscribe([&] { journal.push_back("closed"); });
    ad->Show([&](const AdReward& r) {
        journal.push_back(r.type + " " + std::to_string(static_cast<int>(r.amount)));
    });
    // An ad can be shown once, and it counts as used from the moment Show is called.
    EXPECT_FALSE(ad->CanShowAd());
    t.Step();
    EXPECT_EQ(ads().fullScreenFormat(), "rewarded");
    EXPECT_EQ(PixelAt({5, 5}), (Color32{38, 50, 72, 255}));

    // Too early: the close button does nothing until the reward is paid.
    Tap(ads().closeButton().center());
    Tap({100, 300});
    // The step, the pixel check and two taps have used about 0.8 seconds, so this ends near 3.8,
    // still short of five.
    t.StepSeconds(3.0f);
    EXPECT_EQ(probe.presses, 0) << "the game gets no presses while the card is up";
    EXPECT_THAT(journal, ::testing::IsEmpty());
    EXPECT_EQ(ads().fullScreenFormat(), "rewarded");

    // Takes the card to about 5.3 seconds, past the payout.
    t.StepSeconds(1.5f);
    EXPECT_THAT(journal, ElementsAre("Reward 10"));
    EXPECT_EQ(ads().rewardSecondsLeft(), 0.0f);
    Tap(ads().closeButton().center());

    EXPECT_THAT(journal, ElementsAre("Reward 10", "closed"));
    EXPECT_EQ(ads().fullScreenFormat(), "");
    // The same spot was blocked before, so the press counted now shows that the card was what held
    // it back.
    Tap({100, 300});
    EXPECT_EQ(probe.presses, 1);
}

// The configuration changes between the two requests, and the first record must keep the old one.
// No time is stepped, so requests are recorded in the call itself, not when an ad arrives.
TEST_F(DesktopAdsTest, EveryRequestIsRecordedWithTheConfigurationInForceThen) {
    ads().LoadInterstitialAd("first", {}, [](auto, auto) {});
    ads().SetRequestConfiguration({true, true});
    AdRequest keyed;
    keyed.keywords = {"children"};
    ads().LoadRewardedInterstitialAd("second", keyed, [](auto, auto) {});

    const auto& r = ads().requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].format, "interstitial");
    EXPECT_FALSE(r[0].configuration.tagForChildDirectedTreatment);
    EXPECT_EQ(r[1].unitId, "second");
    EXPECT_TRUE(r[1].configuration.tagForChildDirectedTreatment);
    EXPECT_TRUE(r[1].configuration.tagForUnderAgeOfConsent);
    EXPECT_THAT(r[1].keywords, ElementsAre("children"));
}

TEST_F(DesktopAdsTest, ADestroyedOrUsedAdFailsToShowLaterAndADestroyedOneIsSilent) {
    auto used = LoadRewarded();
    auto destroyed = LoadRewarded();
    std::vector<std::string> failures;
    auto f1 =
        used->OnAdFullScreenContentFailed.Subscribe([&](const AdError& e) { failures.push_back(e.message); });
    used->Show(nullptr);
    t.Step();
    // The first Show used the ad up, so this one has to fail.
    used->Show(nullptr);
    EXPECT_THAT(failures, ::testing::IsEmpty()) << "reported later, never inside the call";
    t.Step();
    EXPECT_THAT(failures, ElementsAre("The ad is not ready, or was used or destroyed."));

    int heard = 0;
    auto f2 = destroyed->OnAdFullScreenContentFailed.Subscribe([&](const AdError&) { ++heard; });
    destroyed->Destroy();
    destroyed->Show(nullptr);
    // Two frames are enough to show silence, since the used ad's failure arrived after one.
    t.Step(2);
    EXPECT_FALSE(destroyed->CanShowAd());
    EXPECT_EQ(heard, 0);
}

// Each name must lead back to its mode, and an unknown name gives no mode at all.
TEST(DesktopAdsModeTest, ModesGoByTheirCommandLineNames) {
    for (auto mode :
         {DesktopAdsMode::Ok, DesktopAdsMode::FailLoad, DesktopAdsMode::FailShow, DesktopAdsMode::Slow})
        EXPECT_EQ(DesktopAdsModeFromName(DesktopAdsModeName(mode)), mode);
    EXPECT_EQ(DesktopAdsModeName(DesktopAdsMode::FailLoad), "fail-load");
    EXPECT_FALSE(DesktopAdsModeFromName("broken"));
}

}  // namespace
}  // namespace platform::testing
