// Nothing a child must reach lies under the banner: each dressing scene, in a 16:9 and a 4:3
// picture, wearing every item of its character at once, with the camera as high and as far to
// either side as its drift goes, keeps the whole character above the banner's strip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "ExampleRun.h"
#include "creative/BackgroundItem.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/DesktopAds.h"
#include "support/TempFolder.h"
#include "wardrobe/Character.h"

namespace game {
namespace {

// A dressing scene and the screen size in pixels it is shown at.
struct Picture {
    const char* scene;
    int width, height;
};

class DressingLayoutTest : public ::testing::TestWithParam<Picture> {};

TEST_P(DressingLayoutTest, TheWholeCharacterStandsAboveTheBannerWhereverTheCameraDrifts) {
    const Picture& p = GetParam();
    platform::testing::TempFolder folder{"dressup-layout-"};
    const auto script = folder.path() / "wait.txt";
    // The script only waits, long enough for the scene to start; the checks then work on the world
    // the finished run leaves behind.
    std::ofstream(script) << "wait 0.5s\n";
    e2e::ExampleRun run(script.string(), {.data = folder.path(), .scene = p.scene});
    // The size is set before the run, so the scene starts with it; the check of pixelWidth below
    // confirms that the camera uses it.
    run.world().screen().width = p.width;
    run.world().screen().height = p.height;
    ASSERT_EQ(run.Run(), 0);

    platform::World& world = run.world();
    Character* character = world.FindObjectOfType<Character>();
    ASSERT_NE(character, nullptr);
    for (DecorItem* item : world.FindObjectsOfType<DecorItem>()) {
        // Items for which this character has no slot are passed over.
        if (ParentPlace* slot = character->GetParentPlaceFor(*item)) item->WearAtOnce(*slot);
    }
    float lowest = 1e9f;
    for (const platform::SpriteRenderer* sprite :
         character->GetComponentsInChildren<platform::SpriteRenderer>())
        lowest = std::min(lowest, sprite->bounds().min().y);
    // The extremes are taken over all the backgrounds found, not just the current one. maxLeft
    // lies on the negative side, so its sign is turned: -2 on the left and 1.5 on the right would
    // give 2.
    float highestCamera = 0.0f, widestCamera = 0.0f;
    for (const BackgroundItem* bg : world.FindObjectsOfType<BackgroundItem>(true)) {
        highestCamera = std::max(highestCamera, bg->maxTop);
        widestCamera = std::max({widestCamera, -bg->maxLeft, bg->maxRight});
    }
    const platform::Rect banner =
        world.GetService<platform::Advertising>().As<platform::DesktopAds>()->bannerStrip();
    // With a strip of no height the comparison below would prove little.
    ASSERT_GT(banner.height, 0.0f);
    platform::Camera& camera = *world.mainCamera();
    ASSERT_EQ(camera.pixelWidth(), p.width);
    for (const float x : {-widestCamera, 0.0f, widestCamera}) {
        // The higher the camera, the lower the character sits in the picture, so the top of the
        // drift is the worst case.
        camera.transform().SetPosition({x, highestCamera, -10});
        const float feet = camera.WorldToScreenPoint({x, lowest, 0}).y;
        // Screen y grows upwards, so yMax is the strip's top edge and the character's lowest point
        // must lie above it.
        EXPECT_GT(feet, banner.yMax())
            << p.scene << " at " << p.width << " x " << p.height << ", the camera at x " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryDressingScene, DressingLayoutTest,
    ::testing::Values(Picture{"Game_Character1", 1280, 720}, Picture{"Game_Character1", 960, 720},
                      Picture{"Game_Character2", 1280, 720}, Picture{"Game_Character2", 960, 720},
                      Picture{"Game_Character3", 1280, 720}, Picture{"Game_Character3", 960, 720}),
    [](const ::testing::TestParamInfo<Picture>& param) {
        // Gives names such as "Game_Character1_1280x720", which stay unique because scene and size
        // together differ in every case.
        return std::string(param.param.scene) + "_" + std::to_string(param.param.width) + "x" +
               std::to_string(param.param.height);
    });

}  // namespace
}  // namespace game
