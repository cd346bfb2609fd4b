/*
 * Checks two routes: the Log_ calls of ManagerAnalytics end in the game log, while analytics::Send
 * reaches the SDK, whose file AnalyticsLines() reads back as JSON lines. Neither test calls
 * Start(), so no ads manager adds log lines or purchase events of its own, and the exact lists
 * hold just what the test itself caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "services/AnalyticsEvents.h"
#include "services/ManagerAnalytics.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

class ManagerAnalyticsTest : public AdsFixture {};

TEST_F(ManagerAnalyticsTest, StartUpMakesTheSurvivingComponentAndItsOperationsOnlyLogTheirFixedLines) {
    ManagerAnalytics::Preload();
    ASSERT_TRUE(ManagerAnalytics::instance);
    EXPECT_EQ(ManagerAnalytics::instance->name(), "ManagerAnalytics");
    EXPECT_TRUE(ManagerAnalytics::instance->sceneObject().survivesSceneChanges());

    ManagerAnalytics::Log_level_up("Game_Character1", "3");
    ManagerAnalytics::Log_earn_virtual_currency("", "TotalMoneyPerLevel");
    ManagerAnalytics::Log_spend_virtual_currency("Hair_Hat3", "120", "Game_Character2");

    // The lines are fixed texts: the names, levels and prices passed above do not show up in them.
    EXPECT_THAT(t.gameLines(), ElementsAre("<color=black>Log_level_up</color>",
                                           "<color=black>Log_earn_virtual_currency</color>",
                                           "<color=black>Log_spend_virtual_currency</color>"));
    EXPECT_TRUE(AnalyticsLines().empty()) << "they send nothing";
    EXPECT_EQ(platform::EnumName(ManagerAnalytics::ParamType::TotalMoneyPerLevel), "TotalMoneyPerLevel");
}

TEST_F(ManagerAnalyticsTest, EventsReachTheSdkWithTheirOneParameterAndTheScoreAsANumber) {
    analytics::Send(analytics::kJoinGroup, analytics::kLevelStart, "Game_Character1");
    // The integer keeps its type on the way, so the file holds 4 and not "4"; the text values of
    // the other three events are quoted.
    analytics::Send(analytics::kLevelUp, analytics::kScore, std::int64_t{4});
    analytics::Send(analytics::kPurchase, analytics::kAdSource, "Hat3__120");
    analytics::Send(analytics::kPurchase, analytics::kAdSource, analytics::kRewardVideoOnReward);

    EXPECT_THAT(AnalyticsLines(),
                ElementsAre(R"({"event":"join_group","params":{"level_start":"Game_Character1"}})",
                            R"({"event":"level_up","params":{"score":4}})", PurchaseLine("Hat3__120"),
                            PurchaseLine("rewardVideo.OnReward")));
}

}  // namespace
}  // namespace game::testing
