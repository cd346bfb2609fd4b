#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExampleRun.h"
#include "input/MouseDrag.h"
#include "platform/core/Transform.h"
#include "wardrobe/Character.h"
#include "wardrobe/DecorItem.h"

namespace game {
namespace {

using e2e::Rgb;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A child's first minute by dragging only, from the map into Mia's scene, home and back: every
// pull lands but the one let go beside her, and everything she wore is kept, in her outfit file
// and on the map.
TEST(FirstMinuteTest, ExampleScriptDressesMiaByDraggingAndTheOutfitOutlivesTheWayHomeAndBack) {
    e2e::ExampleRun run("docs/examples/first-minute.txt",
                        e2e::ExampleRun::Settings{.data = {}, .scene = {}, .frameSeconds = 1.0f / 60.0f});
    // A release that puts its item on is answered by a second one inside it, the item then in use.
    std::vector<std::pair<std::string, bool>> drops;
    auto watch = MouseDrag::OnSTouchUp.Subscribe([&](MouseDrag& drag, const MouseDrag::Hits&) {
        const DecorItem* item = drag.GetComponent<DecorItem>();
        if (item == nullptr) return;
        if (!item->isInUseByCharacter)
            drops.emplace_back(drag.name(), false);
        else if (!drops.empty())
            drops.back().second = true;
    });

    ASSERT_EQ(run.Run(), 0);

    EXPECT_THAT(run.errors(), IsEmpty());
    using Drop = std::pair<std::string, bool>;
    EXPECT_THAT(drops, ElementsAre(Drop{"Hair_Long_Honey", true}, Drop{"Tshirt_Tee_Stripes_Coral", false},
                                   Drop{"Tshirt_Tee_Stripes_Coral", true}, Drop{"Pants_Jeans_Denim", true},
                                   Drop{"Foot_Sneakers_Sky", true}, Drop{"Head_Sunhat_Lemon", true},
                                   Drop{"Pants_Skirt_Frill_Pink", true}, Drop{"Body_Cardigan_Lilac", true}));
    const std::vector<std::string> outfit = {"Hair_Long_Honey",        "Tshirt_Tee_Stripes_Coral",
                                             "Foot_Sneakers_Sky",      "Head_Sunhat_Lemon",
                                             "Pants_Skirt_Frill_Pink", "Body_Cardigan_Lilac"};
    EXPECT_EQ(run.SavedOutfit("Character1"), outfit);
    EXPECT_EQ(run.world().activeScene().name(), "Map");
    const platform::SceneObject* mia = run.world().FindObject("Character1");
    ASSERT_NE(mia, nullptr);
    for (const std::string& item : outfit) {
        const platform::SceneObject* shown = run.world().FindObject(item + "(Clone)");
        EXPECT_TRUE(shown != nullptr && shown->transform().IsChildOf(mia->transform())) << item;
    }

    const std::vector<e2e::Look> looks = {
        {"first_missed", 0.5f, 0.47f, [](Rgb c) { return c.g > 180; }, "her bare vest, the top gone home"},
        {"first_dressed", 0.47f, 0.65f, [](Rgb c) { return c.b > c.r + 60; }, "the jeans on her legs"},
        {"first_home", 0.219f, 0.81f, [](Rgb c) { return c.r > 200 && c.g < 150; },
         "the pink skirt on the map"},
        {"first_back", 0.5f, 0.63f, [](Rgb c) { return c.r > 200 && c.g < 150; }, "the skirt as she left it"},
        {"first_home_again", 0.2f, 0.72f, [](Rgb c) { return c.b > 200 && c.g < c.r; },
         "the lilac cardigan on the map"},
    };
    EXPECT_THAT(run.Unseen(looks), IsEmpty());
}

}  // namespace
}  // namespace game
