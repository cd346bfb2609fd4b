#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExampleRun.h"
#include "audio_text/AudioController.h"
#include "flow/GameController.h"
#include "parents/ParentSettings.h"
#include "parents/ParentalGate.h"
#include "platform/storage/PreferenceStore.h"
#include "util/JsonData.h"
#include "wardrobe/CharacterSavedParams.h"
#include "wardrobe/LookbookSavedParams.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

using e2e::ExampleRun;
using e2e::Rgb;

// A child's keepsakes and a grown-up's settings in one play: a picture, two steps undone, a saved
// look, the gate passed, calm mode and Spanish, then the map with its gallery and its way into the
// corner (the volumes a step down), and Mia's scene again.
TEST(ParentsExampleTest, KeepsakesAndSettingsHoldAcrossTheMapAndBack) {
    // At the frame rate of `make play`, so that the map's gate names the digits the script taps.
    ExampleRun run("docs/examples/parents.txt",
                   {.data = {}, .scene = "Game_Character1", .frameSeconds = 1.0f / 60.0f});
    int passed = 0;
    auto passes = ParentalGate::OnSPassed.Subscribe([&](GateRequest) { ++passed; });

    ASSERT_EQ(run.app().Run(), 0);

    for (const auto& line : run.logLines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    EXPECT_EQ(passed, 2) << "once in Mia's scene, once on the map";
    std::vector<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(run.data() / "Pictures"))
        pictures.push_back(entry.path());
    EXPECT_EQ(pictures.size(), 1u);
    const auto book =
        JsonData::LoadFile<LookbookSavedParams>((run.data() / "Characters/Character1.lookbook").string());
    ASSERT_FALSE(book.list_Looks.empty());
    ASSERT_EQ(book.list_Looks[0].list_Clothes.size(), 1u);
    EXPECT_EQ(book.list_Looks[0].list_Clothes[0].clothName, "Tshirt_Tee_Stripes_Coral");
    EXPECT_TRUE(ParentSettings::CalmMode());
    EXPECT_EQ(run.world().GetService<platform::PreferenceStore>().GetString("languageManual"), "Spanish");
    EXPECT_EQ(GameController::currentGameState, GameState::GameGoing) << "calm mode: no level end";
    EXPECT_THAT(run.AnalyticsEvents(), Not(Contains(HasSubstr("level_up"))));
    EXPECT_FLOAT_EQ(ParentSettings::SoundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(ParentSettings::MusicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(AudioController::GroupVolume(StreamGroup::FX), 0.75f) << "the map's setting holds here";
    EXPECT_FLOAT_EQ(AudioController::GroupVolume(StreamGroup::MUSIC), 0.75f);

    const std::vector<e2e::Look> looks = {
        {"parents_corner", 0.5f, 0.1f, [](Rgb c) { return c.r > 200 && c.b > 120 && c.g < 150; },
         "the corner's pink ribbon"},
        {"parents_map", 0.5f, 0.15f, [](Rgb c) { return c.b > c.r + 40; }, "the sky over the town"},
        {"parents_map_gallery", 0.48f, 0.58f, [](Rgb c) { return c.b > c.r + 40; },
         "the dress in the picture"},
        {"parents_map_gallery", 0.4f, 0.3f, [](Rgb c) { return c.r > 220 && c.g > 190 && c.b > 200; },
         "the picture's pink wall over the town"},
        {"parents_map_corner", 0.5f, 0.1f, [](Rgb c) { return c.r > 200 && c.b > 120 && c.g < 150; },
         "the corner's pink ribbon, on the map"},
        {"parents_map_corner", 0.6f, 0.442f, [](Rgb c) { return c.b > c.g + 60; },
         "the sound bar at three quarters"},
        {"parents_map_corner", 0.68f, 0.442f, [](Rgb c) { return c.g > 180; },
         "the sound bar empty beyond them"},
        {"parents_calm", 0.36f, 0.06f, [](Rgb c) { return c.r > 200 && c.b > 200; },
         "the level plate, no level-completed window"},
    };
    EXPECT_THAT(run.Unseen(looks), IsEmpty());
}

}  // namespace
}  // namespace game
