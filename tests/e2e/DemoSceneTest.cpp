/*
 * Drives the demo scene through a whole scripted run and checks that the button was clicked once
 * and that the dragged hat came back. A hook that runs after the first scene has loaded subscribes
 * to the button and notes where the hat lies. The counts, the hat's position, the log and the
 * screenshots are compared when the run has ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Game.h"
#include "e2e/ScriptedRun.h"
#include "input/MouseDrag.h"
#include "platform/app/App.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"
#include "ui/ButtonBase.h"

namespace game {
namespace {

// The demo scene played through the executable's own loop by the example input script, as a
// player's bug report would be replayed.
class DemoSceneTest : public ScriptedRun {};

TEST_F(DemoSceneTest, ExampleScriptClicksTheButtonAndTheHatFliesHome) {
    platform::AppOptions options = OptionsFor("demo.txt");
    options.scene = "Demo";
    options.screenshot = data / "end.png";
    platform::App app(options);
    InstallGame(app.world());
    auto log = std::make_shared<platform::CaptureLogSink>();
    app.world().log().AddSink(log);

    int clicks = 0;
    std::vector<std::string> homecomings;
    // Declared outside the hook so that the subscription made in there outlives the hook's own
    // call.
    platform::Subscription click;
    auto home = MouseDrag::OnSReturnedBack.Subscribe([&](MouseDrag& d) { homecomings.push_back(d.name()); });
    platform::Vector3 hatStart;
    // The button and the hat are looked up in a hook because their scene is loaded during Run, not
    // before it.
    app.world().GetService<platform::SceneManager>().AddStartupHook(
        platform::StartupMoment::AfterFirstScene, [&] {
            click = app.world().FindObjectOfType<ButtonBase>()->OnButtonClick.Subscribe(
                [&](ButtonBase&) { ++clicks; });
            hatStart = app.world().FindObject("Hat")->transform().position();
        });

    ASSERT_EQ(app.Run(), 0);

    EXPECT_EQ(app.world().activeScene().name(), "Demo");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(homecomings, ::testing::ElementsAre("Hat"));
    EXPECT_EQ(app.world().FindObject("Hat")->transform().position(), hatStart);
    for (const auto& line : log->lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    ExpectScreenshots({"demo_button.png", "demo_dragging.png", "demo_home.png", "end.png"});
}

}  // namespace
}  // namespace game
