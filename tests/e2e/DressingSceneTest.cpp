/*
 * Plays a whole level headless and then judges it from the live world, the saved outfit file, the
 * log, the analytics lines and the screenshots the script wrote. A subscriber collects the
 * purchase tries as they happen; the checks come after the run, so they describe the end state,
 * with the outfit emptied and the next level reached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExampleRun.h"
#include "economy/MoneyController.h"
#include "flow/GameController.h"
#include "flow/ProgressController.h"
#include "wardrobe/Character.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using e2e::ExampleRun;
using e2e::Rgb;

// A level of the first dressing scene played by its example script.
TEST(DressingSceneTest, ExampleScriptPlaysALevelFromTheFirstItemToTheNextLevel) {
    // The empty data path gives a fresh temporary folder, so no outfit or coins of an earlier run
    // count here. The debug keys must be on for the script's Q key to give the coins checked
    // below.
    ExampleRun run("docs/examples/dressing.txt", {.data = {}, .scene = "Game_Character1", .debugKeys = true});
    std::vector<std::string> asked;
    // Subscribed before Run, because the whole script plays inside that one call.
    auto purchases =
        Chargeable::OnTryPurchase.Subscribe([&](Chargeable& tag) { asked.push_back(tag.name()); });

    ASSERT_EQ(run.app().Run(), 0);

    EXPECT_EQ(run.world().activeScene().name(), "Game_Character1");
    for (const auto& line : run.logLines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    // The outfit file follows the scene to the end: the trash button emptied it.
    EXPECT_THAT(run.SavedOutfit("Character1"), IsEmpty());
    EXPECT_TRUE(GameController::instance->character->list_decorItem.empty());
    EXPECT_THAT(asked, ElementsAre("Dress_Puff_Dots_Cherry", "Dress_Puff_Dots_Cherry"));
    EXPECT_EQ(ProgressController::CurrentLevel(), 1);
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing);
    EXPECT_GE(MoneyController::Money(), 450);  // what the Q key gave, less the dress
    const auto events = run.AnalyticsEvents();
    EXPECT_THAT(events, Contains(R"({"event":"join_group","params":{"level_start":"Game_Character1"}})"));
    EXPECT_THAT(events, Contains(HasSubstr("Dress_Puff_Dots_Cherry__50")));
    EXPECT_THAT(events, Contains(R"({"event":"level_up","params":{"score":1}})"));

    // The tests use margins and thresholds, not exact colours, on a single pixel: 0.49, 0.62 of
    // 1280 x 720 is column 627, row 446.
    const std::vector<e2e::Look> looks = {
        {"dressing_dress", 0.49f, 0.62f, [](Rgb c) { return c.b > c.r + 60; }, "the blue dress on Mia"},
        {"dressing_bought", 0.49f, 0.62f, [](Rgb c) { return c.r > c.b + 60; }, "the red dress on Mia"},
        {"dressing_top_and_jeans", 0.48f, 0.7f, [](Rgb c) { return c.b > c.r + 40; }, "the jeans"},
        {"dressing_trash", 0.49f, 0.72f, [](Rgb c) { return c.r > 200 && c.r > c.b + 20; }, "her bare legs"},
        {"dressing_offer", 0.5f, 0.5f, [](Rgb c) { return c.r > 230 && c.g > 220; }, "the offer's window"},
        {"dressing_level_completed", 0.5f, 0.42f, [](Rgb c) { return c.r > 230 && c.g > 220; },
         "the level-completed window"},
        {"dressing_next_level", 0.49f, 0.72f, [](Rgb c) { return c.r > 200 && c.r > c.b + 20; }, "Mia again"},
    };
    EXPECT_THAT(run.Unseen(looks), IsEmpty());
}

}  // namespace
}  // namespace game
