/*
 * Runs the ads manager against the desktop ads SDK and checks its loading, showing, retrying and
 * rewarding through the game's log lines, the SDK's request records, the manager's events and the
 * analytics file. Start chooses how the SDK behaves and creates the manager, which asks for its
 * first ads at once; stepping the world then lets loads finish and events arrive. Many tests clear
 * the log after start-up, so that an exact list of lines covers just the calls under test. The
 * last test swaps in an SDK that answers from other threads, to check that the manager's handling
 * stays on the main thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "AdsFixture.h"
#include "platform/sdk/MainThreadQueue.h"

namespace game::testing {
namespace {

using platform::DesktopAdsMode;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class ManagerGoogleTest : public AdsFixture {};

TEST_F(ManagerGoogleTest,
       StartUpConfiguresRequestsForChildrenLoadsOneOfEachFormatWithTestIdsAndShowsTheBanner) {
    ManagerGoogle& m = Start();
    EXPECT_EQ(m.name(), "ManagerGoogle");
    EXPECT_TRUE(m.sceneObject().survivesSceneChanges());
    // No frame has run yet, so the list holds the requests but no results. Order and number of
    // lines both count here.
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=red>-------- ADS IN DEBUG MODE -------</color>",
                                           "Флаги конфигурации для запросов рекламы установлены.",
                                           "Loading the rewarded interstitial ad.", "Creating banner view",
                                           "Loading banner ad.", "Loading the interstitial ad."));
    const auto& requests = ads().requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].format, "rewarded");
    EXPECT_EQ(requests[0].unitId, ManagerGoogle::TESTidRewarded);
    EXPECT_THAT(requests[0].keywords, ElementsAre(ManagerGoogle::kRewardedKeyword));
    EXPECT_EQ(requests[1].format, "banner");
    EXPECT_EQ(requests[1].unitId, ManagerGoogle::TESTidBanner);
    EXPECT_EQ(requests[2].format, "interstitial");
    EXPECT_EQ(requests[2].unitId, ManagerGoogle::TESTidInterstital);
    // Each record carries the configuration its request was made with, so the flags must be set
    // before the first load, not merely at some time during start-up.
    for (const auto& r : requests) {
        EXPECT_TRUE(r.configuration.tagForChildDirectedTreatment) << r.format;
        EXPECT_TRUE(r.configuration.tagForUnderAgeOfConsent) << r.format;
        if (r.format != "rewarded") {
            EXPECT_THAT(r.keywords, IsEmpty()) << r.format;
        }
    }

    // A load takes about half a second, so one second is enough for all three.
    t.StepSeconds(1.0f);

    EXPECT_THAT(t.gameLines(), Contains(HasSubstr("Rewarded interstitial ad loaded with response : ")));
    EXPECT_THAT(t.gameLines(), Contains(HasSubstr("Interstitial ad loaded with response : ")));
    EXPECT_TRUE(ads().bannerVisible());
    m.HideBanner();
    EXPECT_FALSE(ads().bannerVisible());
}

TEST_F(ManagerGoogleTest, ASecondAdsManagerStaysInertAndTheFirstKeepsTheSlot) {
    ManagerGoogle& first = Start();
    // Taken after the first manager's own loads, so any growth would come from the second one.
    const std::size_t requests = ads().requests().size();

    auto& second = t.Make<ManagerGoogle>("AnotherManagerGoogle");

    EXPECT_TRUE(second.inert());
    EXPECT_EQ(ManagerGoogle::Instance.Get(), &first);
    EXPECT_EQ(ads().requests().size(), requests);
}

TEST_F(ManagerGoogleTest, AnInterstitialAskedForBeforeItHasLoadedIsNotReadyAndStartsNoLoad) {
    ManagerGoogle& m = Start();
    t.log().Clear();

    // No Step has run since Start, so the first interstitial is still loading.
    m.ShowInterstitialAd();

    EXPECT_THAT(t.gameLines(), ElementsAre("Interstitial ad is not ready yet."));
    // The three are those of the start-up; a fourth would mean that the early call began a load.
    EXPECT_EQ(ads().requests().size(), 3u);
}

TEST_F(ManagerGoogleTest, AClosedInterstitialIsReplacedByExactlyOneFreshOne) {
    ManagerGoogle& m = Start();
    t.StepSeconds(1.0f);
    t.log().Clear();

    m.ShowInterstitialAd();
    // The ad is looked for on screen after a frame has run, not straight after the call.
    t.Step();
    EXPECT_EQ(ads().fullScreenFormat(), "interstitial");
    CloseAd();
    t.StepSeconds(1.0f);

    EXPECT_THAT(
        t.gameLines(),
        ElementsAre("Showing interstitial ad.", "Interstitial Ad full screen content closed.",
                    "Loading the interstitial ad.", HasSubstr("Interstitial ad loaded with response : ")));
    EXPECT_EQ(ads().fullScreenFormat(), "");
    // One live ad means that the closed one was destroyed and that its closing led to a single new
    // load.
    EXPECT_EQ(ads().liveFullScreenAds("interstitial"), 1);
    ASSERT_TRUE(m._interstitialAd);
    EXPECT_TRUE(m._interstitialAd->CanShowAd());
}

// Without a network the interstitial's loads fail: each is tried again, 2, 4, 8 s after the one
// before failed and so on, and once the network is back the next level's interstitial shows.
TEST_F(ManagerGoogleTest, AFailedInterstitialLoadIsTriedAgainLaterEachTime) {
    ManagerGoogle& m = Start(DesktopAdsMode::FailLoad);
    std::vector<double> asked;
    // The records also hold the rewarded and banner requests, so the interstitial ones are counted
    // by format.
    const auto interstitialLoads = [&] {
        return std::count_if(ads().requests().begin(), ads().requests().end(),
                             [](const platform::AdRequestRecord& r) { return r.format == "interstitial"; });
    };
    // Runs frame by frame and notes the time whenever the count has grown. As seen starts at 0,
    // the start-up request is noted after the first frame.
    for (std::ptrdiff_t seen = 0; t->time().time() < 20.0;) {
        t.Step();
        if (interstitialLoads() > seen) {
            seen = interstitialLoads();
            asked.push_back(t->time().time());
        }
    }
    // A fifth request would come 16 s after the failure at about 16 s, so at about 32 s, well past
    // the 20 s watched here.
    ASSERT_EQ(asked.size(), 4u) << "at the start, then about 2.5, 7 and 15.5 s";
    for (std::size_t i = 1; i < asked.size(); ++i) {
        // The shift doubles the wait each time: 2 * 1, 2 * 2 and 2 * 4 seconds for i = 1, 2 and 3.
        const double wait = static_cast<double>(ManagerGoogle::kFirstRetrySeconds) * (1 << (i - 1));
        // The wait runs from the failure and not from the request, so the time of the load is
        // added: gaps of about 2.5, 4.5 and 8.5 s. The tolerance leaves room for whole frames.
        EXPECT_NEAR(asked[i] - asked[i - 1], platform::DesktopAds::kLoadSeconds + wait, 0.25)
            << "retry " << i;
    }

    ads().SetMode(DesktopAdsMode::Ok);
    // From 20 s to 37 s, which takes in the retry due at about 32 s and its load.
    t.StepSeconds(17.0f);
    t.log().Clear();
    m.ShowInterstitialAd();
    t.Step();
    EXPECT_THAT(t.gameLines(), ElementsAre("Showing interstitial ad."));
    EXPECT_EQ(ads().fullScreenFormat(), "interstitial");
}

TEST_F(ManagerGoogleTest, ARewardedAdCountsDownEarnsTheRewardAndOnCloseReloadsBeforeItTellsOfTheClose) {
    ManagerGoogle& m = Start();
    std::vector<std::string> journal;
    auto reward = m.OnUserEarnedReward.Subscribe([&] { journal.push_back("OnUserEarnedReward"); });
    // Notes the latest log line at the moment of the event, which ties the order of events to the
    // order of log lines: the reload must already be logged when listeners hear of the close.
    auto closed =
        m.OnAdClosed.Subscribe([&] { journal.push_back("OnAdClosed after: " + t.gameLines().back()); });
    t.StepSeconds(1.0f);
    t.log().Clear();

    m.ShowRewardedInterstitialAd();
    t.StepSeconds(4.5f);
    EXPECT_EQ(ads().fullScreenFormat(), "rewarded");
    EXPECT_GT(ads().rewardSecondsLeft(), 0.0f);
    // The tap has no effect yet, but CloseAd runs four frames, so the countdown goes on during it
    // and the half second below is enough to pass 5 s.
    CloseAd();
    EXPECT_EQ(ads().fullScreenFormat(), "rewarded") << "not closable before 5 s";
    EXPECT_THAT(journal, IsEmpty());

    t.StepSeconds(0.5f);
    // The reward comes when the countdown ends, while the ad is still on screen; it does not wait
    // for the close.
    EXPECT_THAT(journal, ElementsAre("OnUserEarnedReward"));
    CloseAd();

    EXPECT_THAT(t.gameLines(),
                ElementsAre("Rewarded interstitial ad rewarded the user. Type: Reward, amount: 10.",
                            "Rewarded interstitial ad full screen content closed.",
                            "Loading the rewarded interstitial ad."));
    EXPECT_THAT(journal,
                ElementsAre("OnUserEarnedReward", "OnAdClosed after: Loading the rewarded interstitial ad."));
    // Exactly one line, although the close button was tapped twice.
    EXPECT_THAT(AnalyticsLines(), ElementsAre(PurchaseLine("rewardVideo.Show")));
    t.StepSeconds(1.0f);
    EXPECT_EQ(ads().liveFullScreenAds("rewarded"), 1) << "the shown one destroyed, the fresh one held";
}

TEST_F(ManagerGoogleTest, AskingForARewardedAdWhileNoneIsReadyLoadsOneShowsNothingAndStillTellsAnalytics) {
    ManagerGoogle& m = Start();
    t.log().Clear();

    // No frame has run since Start, so the first rewarded ad is still loading.
    m.ShowRewardedInterstitialAd();
    t.StepSeconds(1.0f);

    // By now the load has had time to finish, so this also shows that a late ad does not pop up by
    // itself.
    EXPECT_EQ(ads().fullScreenFormat(), "");
    EXPECT_EQ(ads().requests().back().format, "rewarded");
    EXPECT_EQ(ads().requests().size(), 4u);
    EXPECT_THAT(AnalyticsLines(), ElementsAre(PurchaseLine("rewardVideo.Show")));
}

TEST_F(ManagerGoogleTest, HoweverManyRewardedLoadsAreAskedForOnlyOneAdIsEverHeld) {
    ManagerGoogle& m = Start();
    t.StepSeconds(1.0f);
    // The loop checks that a held ad is let go, which means something only if one is held at the
    // start.
    ASSERT_TRUE(m._rewardedInterstitialAd);

    // Each round asks for two loads within the same frame, so loads overlap and their results
    // arrive after newer requests were made.
    for (int i = 0; i < 5; ++i) {
        m.LoadRewardedInterstitialAd();
        EXPECT_FALSE(m._rewardedInterstitialAd) << "a load lets go of the held one";
        m.ShowRewardedInterstitialAd();  // nothing ready: yet another load
        t.Step();
    }
    t.StepSeconds(1.0f);

    // The surplus ads must not stay alive either: this counts the ads living in the SDK, not just
    // the one the manager holds.
    EXPECT_EQ(ads().liveFullScreenAds("rewarded"), 1);
    ASSERT_TRUE(m._rewardedInterstitialAd);
    EXPECT_TRUE(m._rewardedInterstitialAd->CanShowAd());
}

TEST_F(ManagerGoogleTest, ASecondWatchRequestWhileTheRewardedAdIsOnScreenIsIgnored) {
    ManagerGoogle& m = Start();
    t.StepSeconds(1.0f);
    m.ShowRewardedInterstitialAd();
    t.Step();
    const std::size_t requests = ads().requests().size();

    m.ShowRewardedInterstitialAd();
    t.Step();

    EXPECT_EQ(ads().requests().size(), requests);
    EXPECT_EQ(ads().fullScreenFormat(), "rewarded");
    // The ignored request is not reported, unlike a request made while no ad is ready, which is.
    EXPECT_EQ(AnalyticsLines().size(), 1u);
}

struct FailingCase {
    const char* name;
    DesktopAdsMode mode;
    std::vector<std::string> linesAfterShows;  // after asking for both full-screen formats
};

// AdsFixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class ManagerGoogleFailureTest : public AdsFixture, public ::testing::WithParamInterface<FailingCase> {};

// The shows are asked for at about 1 s and the watch ends at about 8 s. In FailLoad the
// interstitial's retries at about 2.5 and 7 s fail within that time, and the next one, at about
// 15.5 s, falls outside, so exactly two pairs of retry lines are expected. A longer watch would
// need more lines in the table.
TEST_P(ManagerGoogleFailureTest, FailuresAreLoggedNeverPayAndNeverBlockTheGame) {
    ManagerGoogle& m = Start(GetParam().mode);
    int rewards = 0;
    auto reward = m.OnUserEarnedReward.Subscribe([&] { ++rewards; });
    t.StepSeconds(1.0f);
    t.log().Clear();

    m.ShowRewardedInterstitialAd();
    m.ShowInterstitialAd();
    t.StepSeconds(7.0f);

    EXPECT_THAT(t.gameLines(), ::testing::ElementsAreArray(GetParam().linesAfterShows));
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads().fullScreenFormat(), "");
}

// Shared by the FailLoad case and the error level test below, so both expect the same text.
const std::string kNoFill = "Code: 3, Domain: com.dressuptown.desktopads, Message: No fill.";
const std::string kShowFailed =
    "Code: 1, Domain: com.dressuptown.desktopads, Message: The ad could not be shown.";

// The numbers in the response ids count full-screen loads in order of request: start-up makes
// rewarded 1 and interstitial 2, later loads go on from 3. In FailShow both shows fail a little
// after the calls, so the rewarded failure is logged after "Showing interstitial ad.", and each
// failure leads to one reload, 3 and 4. In Slow the first rewarded load is overtaken by a second
// request, so rewarded 3 is logged and rewarded 1 is not, while interstitial 2 arrives too late
// for its show and is kept without being shown.
INSTANTIATE_TEST_SUITE_P(
    Modes, ManagerGoogleFailureTest,
    ::testing::Values(
        FailingCase{
            "FailLoad",
            DesktopAdsMode::FailLoad,
            {"Loading the rewarded interstitial ad.", "Interstitial ad is not ready yet.",
             "rewarded interstitial ad failed to load an ad with error : " + kNoFill,
             // the interstitial's retries, 2 and 4 s after the failures before
             "Loading the interstitial ad.", "interstitial ad failed to load an ad with error : " + kNoFill,
             "Loading the interstitial ad.", "interstitial ad failed to load an ad with error : " + kNoFill}},
        FailingCase{
            "FailShow",
            DesktopAdsMode::FailShow,
            {"Showing interstitial ad.",
             "Rewarded interstitial ad failed to open full screen content with error : " + kShowFailed,
             "Loading the rewarded interstitial ad.",
             "Interstitial ad failed to open full screen content with error : " + kShowFailed,
             "Loading the interstitial ad.",
             "Rewarded interstitial ad loaded with response : "
             "{ResponseId: desktop-rewarded-3, Adapter: DesktopAds}",
             "Interstitial ad loaded with response : {ResponseId: desktop-interstitial-4, Adapter: "
             "DesktopAds}"}},
        FailingCase{"Slow",
                    DesktopAdsMode::Slow,
                    {"Loading the rewarded interstitial ad.", "Interstitial ad is not ready yet.",
                     "Interstitial ad loaded with response : {ResponseId: desktop-interstitial-2, Adapter: "
                     "DesktopAds}",
                     "Rewarded interstitial ad loaded with response : "
                     "{ResponseId: desktop-rewarded-3, Adapter: DesktopAds}"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ManagerGoogleTest, TheFailedLoadsAreLoggedAtErrorLevel) {
    Start(DesktopAdsMode::FailLoad);
    // Long enough for the first loads to fail and too short for the interstitial's retry at about
    // 2.5 s, so each format gives one error.
    t.StepSeconds(1.0f);

    std::vector<std::string> errors;
    for (const auto& line : t.log().lines()) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_THAT(errors, ElementsAre("rewarded interstitial ad failed to load an ad with error : " + kNoFill,
                                    "interstitial ad failed to load an ad with error : " + kNoFill));
    EXPECT_FALSE(ads().bannerVisible());
}

// An SDK whose completions and events come from threads of its own, as on a phone.
class ThreadedAds final : public platform::AdsSdk {
  public:
    class Ad final : public platform::RewardedInterstitialAd {
      public:
        bool CanShowAd() const override { return true; }
        void Destroy() override {}
        std::string GetResponseInfo() const override { return "threaded"; }
        void Show(std::function<void(const platform::AdReward&)> onReward) override {
            // Joined before Show returns: the callback has then certainly run, on a thread that is
            // not the main one, and the test needs no waiting or sleeping.
            std::thread([onReward] { onReward({"Coins", 2.5}); }).join();
        }
    };

    void SetRequestConfiguration(const platform::AdRequestConfiguration&) override {}
    // The completion is never called, so the test passes only if the rewarded load does not wait
    // for it.
    void Initialize(const std::string&, std::function<void()>) override {}
    // The manager has to get through its start-up without a banner view.
    std::shared_ptr<platform::BannerView> CreateBannerView(const std::string&, platform::AdSize,
                                                           platform::AdPosition) override {
        return nullptr;
    }
    // Never completes, which leaves the rewarded ad as the one that finishes loading.
    void LoadInterstitialAd(const std::string&, const platform::AdRequest&,
                            Loaded<platform::InterstitialAd>) override {}
    void LoadRewardedInterstitialAd(const std::string&, const platform::AdRequest&,
                                    Loaded<platform::RewardedInterstitialAd> completion) override {
        std::thread([completion] { completion(std::make_shared<Ad>(), std::nullopt); }).join();
    }
};

TEST_F(ManagerGoogleTest, CallbacksFromTheSdksThreadsAreHandledOnTheMainThreadInTheNextFrame) {
    // Must come before Start, as the manager asks for ads as soon as it is created. The fixture's
    // ads() is of no use after this, since it expects the desktop SDK.
    t->GetService<platform::Advertising>().Replace(std::make_unique<ThreadedAds>());
    ManagerGoogle& m = Start();
    std::vector<std::thread::id> rewardedOn;
    auto reward = m.OnUserEarnedReward.Subscribe([&] { rewardedOn.push_back(std::this_thread::get_id()); });
    // The loading thread has already finished here, so the result is waiting for the next frame
    // and has not been handled on that thread.
    EXPECT_THAT(t.gameLines(), Not(Contains(HasSubstr("loaded with response"))));
    t.Step();
    EXPECT_THAT(t.gameLines(), Contains("Rewarded interstitial ad loaded with response : threaded"));

    m.ShowRewardedInterstitialAd();
    // The same for the reward: its callback has run by now, but listeners hear of it after the
    // next Step.
    EXPECT_THAT(rewardedOn, IsEmpty());
    t.Step();

    // One entry with this thread's id: the reward was passed on once, and from the thread that
    // runs the frames.
    EXPECT_THAT(rewardedOn, ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(t.gameLines(),
                Contains("Rewarded interstitial ad rewarded the user. Type: Coins, amount: 2.5."));
}

}  // namespace
}  // namespace game::testing
