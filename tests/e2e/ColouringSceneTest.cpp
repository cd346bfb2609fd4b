#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Game.h"
#include "creative/BackgroundController.h"
#include "creative/BackgroundItem.h"
#include "creative/ButtonBackground.h"
#include "creative/ButtonColor.h"
#include "creative/DrawableItem.h"
#include "e2e/ExampleRun.h"
#include "e2e/ScriptedRun.h"
#include "economy/ChargeableUI.h"
#include "platform/app/App.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/PanelAlign.h"
#include "util/JsonData.h"
#include "wardrobe/DecorItem.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Within what a colour fade of some seconds reaches; the fades ease in for ever.
bool Near(platform::Color a, platform::Color b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f && std::fabs(a.b - b.b) < 0.01f &&
           std::fabs(a.a - b.a) < 0.01f;
}

// The first dressing scene's palette, backgrounds and camera drift, entered from the home map and
// entered again after it, played through the executable's own loop by the example input script.
class ColouringSceneTest : public ScriptedRun {};

TEST_F(ColouringSceneTest,
       ExampleScriptTintsTheDressWithTwoPencilsBuysABackgroundAndKeepsTheColourAfterTheMap) {
    platform::AppOptions options = OptionsFor("colouring.txt");
    options.debugKeys = true;  // the beach is bought with coins from the Q key
    platform::App app(options);
    InstallGame(app.world());
    auto log = std::make_shared<platform::CaptureLogSink>();
    app.world().log().AddSink(log);

    std::vector<int> picked;
    std::vector<std::string> panelsShown;
    std::vector<platform::Color> pencils;
    auto pick = ButtonBackground::OnBGSelect.Subscribe([&](int n) { picked.push_back(n); });
    auto shown =
        PanelAlign::OnStartShowPanel.Subscribe([&](PanelAlign& p) { panelsShown.push_back(p.name()); });
    auto pencil = ButtonColor::OnColorSelected.Subscribe(
        [&](platform::Color c, ButtonColor&) { pencils.push_back(c); });

    ASSERT_EQ(app.Run(), 0);

    EXPECT_EQ(app.world().activeScene().name(), "Game_Character1");
    ASSERT_EQ(pencils.size(), 2u);
    EXPECT_NE(pencils[0], pencils[1]);
    EXPECT_THAT(panelsShown, Contains("Colors"));
    EXPECT_THAT(panelsShown, Contains("UIBackrounds"));

    // Back in the scene after the map, the dress is on from the start and shows its tintable look
    // in the second pencil's colour, which OK saved and the scene read back.
    auto* dress = app.world().FindObject("Dress_Sundress_Flowers_Sky");
    ASSERT_NE(dress, nullptr);
    EXPECT_TRUE(dress->GetComponent<DecorItem>()->isInUseByCharacter);
    auto* drawable = dress->GetComponent<DrawableItem>();
    ASSERT_NE(drawable, nullptr);
    EXPECT_TRUE(drawable->ImgEditable->sceneObject().activeSelf());
    EXPECT_TRUE(Near(drawable->ImgEditable->color, pencils[1]));
    const auto saved = JsonData::LoadFile<DrawableItemParams>(
        (data / "Game_Character1" / "Dress" / "Dress_Sundress_Flowers_Sky").string());
    EXPECT_EQ(saved.activeObjName, "ImgEditable");
    EXPECT_TRUE(Near(saved.color, pencils[1]));

    // The garden, then the beach, bought with the coins of the Q key.
    EXPECT_THAT(picked, ElementsAre(2, 3));
    auto* beachButton = app.world().FindObject("BG (3)");
    ASSERT_NE(beachButton, nullptr);
    EXPECT_TRUE(beachButton->GetComponent<ChargeableUI>()->IsPurchased());
    auto* backgrounds = app.world().FindObjectOfType<BackgroundController>();
    ASSERT_NE(backgrounds, nullptr);
    // The scene starts again on its own background; the bought one stays bought.
    EXPECT_EQ(backgrounds->curBackgroundItem->name(), "Background (1)");
    // The camera drifts (slowly: a drift takes tens of seconds) and stays inside the drift area.
    const platform::Vector2 at = app.world().mainCamera()->transform().position().xy();
    const BackgroundItem& area = *backgrounds->curBackgroundItem;
    EXPECT_NE(at, (platform::Vector2{0, 0}));
    EXPECT_TRUE(at.x >= area.maxLeft && at.x <= area.maxRight && at.y >= area.maxBottom &&
                at.y <= area.maxTop)
        << at.x << ", " << at.y;

    std::vector<std::string> errors;
    for (const auto& line : log->lines()) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_THAT(errors, ElementsAre());
    ExpectScreenshots({"colouring_start.png", "colouring_dress_on.png", "colouring_palette.png",
                       "colouring_first_pencil.png", "colouring_second_pencil.png", "colouring_kept.png",
                       "colouring_backgrounds.png", "colouring_crossfade.png", "colouring_garden.png",
                       "colouring_beach.png", "colouring_map.png", "colouring_again.png"});
    // The map and the scene again show the dress in the ocean blue the child gave it, not in its
    // own sky blue.
    const struct {
        const char* shot;
        float x, y;  // Mia's dress, as fractions from the top left
    } coloured[] = {{"colouring_map.png", 0.219f, 0.78f}, {"colouring_again.png", 0.48f, 0.6f}};
    for (const auto& look : coloured) {
        const e2e::Picture picture(data / look.shot);
        ASSERT_TRUE(picture.loaded()) << look.shot;
        const e2e::Rgb c = picture.At(look.x, look.y);
        EXPECT_TRUE(c.g < 150 && c.b > c.r + 100) << look.shot << ": " << c.r << ", " << c.g << ", " << c.b;
    }
}

}  // namespace
}  // namespace game
