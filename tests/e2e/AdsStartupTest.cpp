/*
 * Starts the whole game without a window, once for each advertising mode, and checks the managers,
 * the banner and the log after the run. A hook loads the first scene a second time during the run,
 * so whatever is still there at the end has outlived a scene change. The checks come after Run
 * returns but while the app is alive, since they look into its world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "Game.h"
#include "platform/app/App.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/DesktopAds.h"
#include "services/ManagerAnalytics.h"
#include "services/ManagerGoogle.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// One advertising mode with what it must lead to; logged is a part of a line, not the whole line.
struct ModeCase {
    const char* name;
    platform::DesktopAdsMode mode;
    bool bannerShown;
    const char* logged;
};

class AdsStartupTest : public ::testing::TestWithParam<ModeCase> {
  protected:
    AdsStartupTest() {
        std::random_device rd;
        // A random suffix keeps runs at the same time out of each other's data.
        data = std::filesystem::temp_directory_path() / ("dressup-e2e-ads-" + std::to_string(rd()));
    }
    ~AdsStartupTest() override {
        // The error code keeps a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }

    std::filesystem::path data;
};

// The executable's own start-up, with the advertisements told how to behave on the command line.
TEST_P(AdsStartupTest, TheAdsManagerStartsBeforeTheFirstSceneAndOutlivesASceneChange) {
    platform::AppOptions options;
    options.ads = GetParam().mode;
    options.headless = true;
    options.fixedDeltaTime = 1.0f / 60.0f;
    options.seed = 1;
    options.dataDir = data;
    // Sixty frames of 1/60 s make one second of game time.
    options.frames = 60;
    options.scene = "Game_Character1";  // the map hides the banner
    platform::App app(options);
    auto log = std::make_shared<platform::CaptureLogSink>();
    // Added before InstallGame, because the last check wants the very first line that the game
    // logs.
    app.world().log().AddSink(log);
    InstallGame(app.world());
    std::string firstScene;
    app.world().GetService<platform::SceneManager>().AddStartupHook(
        platform::StartupMoment::AfterFirstScene, [&] {
            firstScene = app.world().activeScene().name();
            // Reloading the same scene leaves its name unchanged, so this object serves as the
            // proof: it disappears only if the scene really was loaded again.
            app.world().CreateObject("GoneWithTheFirstScene");
            app.world().GetService<platform::SceneManager>().LoadScene(firstScene);
        });

    ASSERT_EQ(app.Run(), 0);

    ASSERT_TRUE(ManagerGoogle::Instance);
    ASSERT_TRUE(ManagerAnalytics::instance);
    // The object found by name must be the very one the static points to, not a copy made by the
    // second load.
    EXPECT_EQ(app.world().FindObject("ManagerGoogle"), &ManagerGoogle::Instance->sceneObject());
    EXPECT_EQ(app.world().activeScene().name(), firstScene);
    EXPECT_EQ(app.world().FindObject("GoneWithTheFirstScene"), nullptr) << "the scene was loaded again";
    auto* ads = app.world().GetService<platform::Advertising>().As<platform::DesktopAds>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->mode(), GetParam().mode);
    EXPECT_EQ(ads->bannerVisible(), GetParam().bannerShown);
    EXPECT_THAT(log->Texts(), Contains(HasSubstr(GetParam().logged)));
    EXPECT_EQ(log->Texts().front(), "<color=red>-------- ADS IN DEBUG MODE -------</color>");
}

// Ok loads its advertisements and shows the banner; FailLoad must show no banner and log the load
// error with code 3.
INSTANTIATE_TEST_SUITE_P(
    Modes, AdsStartupTest,
    ::testing::Values(ModeCase{"Ok", platform::DesktopAdsMode::Ok, true,
                               "Rewarded interstitial ad loaded with response"},
                      ModeCase{"FailLoad", platform::DesktopAdsMode::FailLoad, false,
                               "rewarded interstitial ad failed to load an ad with error : Code: 3"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace game
