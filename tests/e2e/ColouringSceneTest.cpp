#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game.h"
#include "creative/BackgroundController.h"
#include "creative/ButtonBackground.h"
#include "e2e/ScriptedRun.h"
#include "platform/app/App.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"
#include "ui/CameraController.h"
#include "ui/PanelAlign.h"

namespace game {
namespace {

// The first dressing scene's backgrounds, camera drift and palette, played through the executable's
// own loop by the example input script.
class ColouringSceneTest : public ScriptedRun {};

TEST_F(ColouringSceneTest, ExampleScriptChangesBackgroundsWhileTheCameraDrifts) {
    platform::AppOptions options = OptionsFor("colouring.txt");
    platform::App app(options);
    InstallGame(app.world());
    auto log = std::make_shared<platform::CaptureLogSink>();
    app.world().log().AddSink(log);

    std::vector<int> picked;
    std::vector<std::string> panelsShown;
    int drifts = 0;
    auto pick = ButtonBackground::OnBGSelect.Subscribe([&](int n) { picked.push_back(n); });
    auto shown =
        PanelAlign::OnStartShowPanel.Subscribe([&](PanelAlign& p) { panelsShown.push_back(p.name()); });
    auto drift = CameraController::OnMoveFinished.Subscribe([&] { ++drifts; });

    ASSERT_EQ(app.Run(), 0);

    EXPECT_EQ(app.world().activeScene().name(), "Game_Character1");
    // The beach is not bought, so only the garden and the bedroom were picked.
    EXPECT_THAT(picked, ::testing::ElementsAre(2, 1));
    auto* backgrounds = app.world().FindObjectOfType<BackgroundController>();
    ASSERT_NE(backgrounds, nullptr);
    EXPECT_EQ(backgrounds->curBackgroundItem->name(), "Background (1)");
    EXPECT_THAT(panelsShown, ::testing::ElementsAre("UIBackrounds", "Colors"));
    EXPECT_GE(drifts, 1);
    EXPECT_NE(app.world().mainCamera()->transform().position().xy(), (platform::Vector2{0, 0}));
    // Nothing is worn, and the item-kind panel is not in the scene yet: those two lines only.
    std::vector<std::string> errors;
    for (const auto& line : log->lines()) {
        if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    }
    EXPECT_THAT(errors,
                ::testing::ElementsAre("НЕТ НИКАКИХ ШМОТОК", "Панель с именем MenuItems не найдена!"));
    ExpectScreenshots({"colouring_start.png", "colouring_panel.png", "colouring_crossfade.png",
                       "colouring_garden.png", "colouring_beach_locked.png", "colouring_bedroom.png",
                       "colouring_nothing_worn.png"});
}

}  // namespace
}  // namespace game
