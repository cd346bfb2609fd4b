/*
 * Plays a grown-up's visit to the settings and checks that the choices are both stored and obeyed.
 * A handler counts the gates passed during the run. Afterwards the settings are read back, and
 * their effects are looked for elsewhere: in the game state, in events that must be absent, in the
 * language of a prompt and in the pixels of screenshots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExampleRun.h"
#include "flow/GameController.h"
#include "parents/ParentSettings.h"
#include "parents/ParentalGate.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/DesktopAds.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiText.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using e2e::ExampleRun;
using e2e::Rgb;

// The gate passed, the corner's settings changed, a reset that asks twice, and the settings at
// work in the scene that follows, played by the grown-ups' example script.
TEST(GrownupsExampleTest, AGrownUpPassesTheGateAndTheSettingsHoldInTheNextScene) {
    ExampleRun run("docs/examples/grownups.txt", "Game_Character1");
    int passed = 0;
    auto passes = ParentalGate::OnSPassed.Subscribe([&](GateRequest) { ++passed; });

    ASSERT_EQ(run.app().Run(), 0);

    for (const auto& line : run.logLines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    // The screenshots show a gate twice, once on the way to the corner and once over the offer,
    // but only the first may count as passed.
    EXPECT_EQ(passed, 1) << "the gate before the video was closed, not passed";
    const auto& prefs = run.world().GetService<platform::PreferenceStore>();
    EXPECT_TRUE(ParentSettings::CalmMode());
    EXPECT_TRUE(ParentSettings::AskBeforeVideo());
    EXPECT_FLOAT_EQ(ParentSettings::MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(ParentSettings::SoundVolume(), 1.0f);
    EXPECT_EQ(prefs.GetString("languageManual"), "Spanish");
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing)
        << "calm mode: over a minute, no level end";
    const auto events = run.AnalyticsEvents();
    EXPECT_THAT(events, Not(Contains(HasSubstr("level_up"))));
    EXPECT_THAT(events, Not(Contains(HasSubstr("rewardVideo.Show")))) << "no video without the gate";
    const auto* prompt =
        run.world().FindObject(ParentalGate::kTextName, true)->GetComponent<platform::UiText>();
    // The stored language alone would not prove that texts are translated, so the prompt of the
    // scene now loaded is compared as well.
    EXPECT_EQ(prompt->text, "Mantén pulsada la mano 3 segundos")
        << "the scene after the reset speaks Spanish";

    // Pixel (689, 400) is where the gate's hand appears: blue must exceed red by more than 40
    // while the hand is there, and by less once the keys have replaced it. The music bar is read
    // at the same height on both sides of its middle, at x 700 and 849, so a volume of 0.5 has to
    // fill the first place and leave the second empty.
    const std::vector<e2e::Look> looks = {
        {"grownups_gate", 0.539f, 0.556f, [](Rgb c) { return c.b > c.r + 40; }, "the hand to hold"},
        {"grownups_keys", 0.482f, 0.5625f, [](Rgb c) { return c.r > 200 && c.g > 200; }, "the key 5's plate"},
        {"grownups_keys", 0.539f, 0.556f, [](Rgb c) { return c.b < c.r + 40; }, "no hand beside the keys"},
        {"grownups_corner", 0.5f, 0.1f, [](Rgb c) { return c.r > 200 && c.b > 120 && c.g < 150; },
         "the corner's pink ribbon"},
        {"grownups_settings", 0.547f, 0.546f, [](Rgb c) { return c.b > c.g + 60; },
         "the music bar filled halfway"},
        {"grownups_settings", 0.664f, 0.546f, [](Rgb c) { return c.g > 180; },
         "the music bar empty beyond half"},
        {"grownups_reset_asked", 0.395f, 0.583f, [](Rgb c) { return c.g > c.r + 40; },
         "the yes of the question"},
        {"grownups_reset_asked_again", 0.273f, 0.458f, [](Rgb c) { return c.r > c.b + 60; },
         "the question's frame, asked again"},
        // The level plate on the top bar, where no bonus object wanders, stays undimmed by the window.
        {"grownups_calm", 0.36f, 0.06f, [](Rgb c) { return c.r > 200 && c.b > 200; },
         "the level plate, no level-completed window"},
        {"grownups_video_gate", 0.539f, 0.556f, [](Rgb c) { return c.b > c.r + 40; },
         "the gate's hand over the offer"},
    };
    EXPECT_THAT(run.Unseen(looks), IsEmpty());
}

}  // namespace
}  // namespace game
