/*
 * Plays the coins script through the whole game and checks the result from several sides: the
 * money and purchase events, the final balance, the saved outfit, the analytics and the colours in
 * the screenshots. The subscriptions must be in place before the run, since the events fire during
 * it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExampleRun.h"
#include "economy/Chargeable.h"
#include "economy/MoneyController.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using e2e::ExampleRun;
using e2e::Rgb;

// Coins earned from a bonus object and a rewarded video and spent on a locked dress, played by
// the coins example script.
TEST(CoinsExampleTest, ABonusTapAndAWatchedVideoPayForALockedDress) {
    ExampleRun run("docs/examples/coins.txt", "Game_Character1");
    std::vector<int> added;
    auto earned = MoneyController::OnAddMoney.Subscribe([&](int coins) { added.push_back(coins); });
    std::vector<std::string> asked;
    auto purchases =
        Chargeable::OnTryPurchase.Subscribe([&](Chargeable& tag) { asked.push_back(tag.name()); });

    ASSERT_EQ(run.app().Run(), 0);

    for (const auto& line : run.logLines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    EXPECT_THAT(added, ElementsAre(1, 50));  // the bonus object's coin, then the video's reward
    // The same dress is asked for twice: the first try falls short of the price, the second comes
    // after the video's reward and pays.
    EXPECT_THAT(asked, ElementsAre("Dress_Puff_Dots_Cherry", "Dress_Puff_Dots_Cherry"));
    // 1 + 50 coins earned, less the 50 the dress costs.
    EXPECT_EQ(MoneyController::Money(), 1);
    EXPECT_THAT(run.SavedOutfit("Character1"), ElementsAre("Dress_Puff_Dots_Cherry"));
    const auto events = run.AnalyticsEvents();
    EXPECT_THAT(events,
                ElementsAre(HasSubstr("join_group"), HasSubstr("rewardVideo.Show"),
                            HasSubstr("rewardVideo.OnReward"), HasSubstr("Dress_Puff_Dots_Cherry__50")));

    // Each entry names a screenshot, a point in it and the colour expected there. Some points are
    // looked at twice to show a change: at (0.75, 0.75) green must first stay below red + 30 and
    // later exceed red + 60, so the bar has filled in between.
    const std::vector<e2e::Look> looks = {
        {"coins_offer", 0.5f, 0.5f, [](Rgb c) { return c.r > 230 && c.g > 220; }, "the offer's window"},
        {"coins_offer", 0.72f, 0.12f, [](Rgb c) { return c.r < 200; }, "the room dimmed behind the offer"},
        {"coins_video", 0.05f, 0.5f, [](Rgb c) { return c.r < 80 && c.b > c.r; }, "the video's dark card"},
        {"coins_video", 0.75f, 0.75f, [](Rgb c) { return c.g < c.r + 30; },
         "the countdown's bar not yet full"},
        {"coins_video_done", 0.75f, 0.75f, [](Rgb c) { return c.g > c.r + 60; }, "the countdown's bar full"},
        {"coins_rewarded", 0.72f, 0.12f, [](Rgb c) { return c.r > 230; }, "the room again, the offer gone"},
        {"coins_rewarded", 0.49f, 0.72f, [](Rgb c) { return c.r > 200 && c.r > c.b + 20; },
         "Mia's bare legs"},
        {"coins_bought", 0.5f, 0.6f, [](Rgb c) { return c.r > c.b + 60; }, "the red dress on Mia"},
    };
    EXPECT_THAT(run.Unseen(looks), IsEmpty());
}

}  // namespace
}  // namespace game
