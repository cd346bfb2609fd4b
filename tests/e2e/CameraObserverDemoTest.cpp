#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "e2e/ExampleRun.h"
#include "platform/core/Camera.h"
#include "platform/scene/SceneManager.h"
#include "ui/CameraObserve.h"

namespace game {
namespace {

// Notes where the camera is in every frame, and whether the pointer is down.
class CameraTrail : public platform::ComponentClass<CameraTrail, platform::Behaviour> {
  public:
    struct Frame {
        platform::Vector2 camera;
        bool pressed;
    };
    std::vector<Frame> frames;
    void LateUpdate() override {
        if (const platform::Camera* camera = world().mainCamera())
            frames.push_back({camera->transform().position().xy(), world().input().GetMouseButton(0)});
    }
};

TEST(CameraObserverDemoTest, ExampleScriptPansInsideThePictureAndGlidesAfterAFlick) {
    e2e::ExampleRun run("docs/examples/camera-observer.txt",
                        {.data = {}, .scene = "CameraObserverDemo", .frameSeconds = 1.0f / 60.0f});
    platform::Ref<CameraTrail> trail;
    run.world().GetService<platform::SceneManager>().AddStartupHook(
        platform::StartupMoment::AfterFirstScene,
        [&] { trail = &run.world().mainCamera()->sceneObject().AddComponent<CameraTrail>(); });

    ASSERT_EQ(run.Run(), 0);
    EXPECT_THAT(run.errors(), ::testing::IsEmpty());
    ASSERT_TRUE(CameraObserve::instance);
    ASSERT_TRUE(trail);
    const CameraObserve& observer = *CameraObserve::instance;

    // The drag to the left ends at the right border, however far the finger went.
    float furthest = -1e9f;
    for (const auto& f : trail->frames) {
        furthest = std::max(furthest, f.camera.x);
        EXPECT_GE(f.camera.x, observer.minBorders().x - 1e-4f);
        EXPECT_LE(f.camera.x, observer.maxBorders().x + 1e-4f);
        EXPECT_GE(f.camera.y, observer.minBorders().y - 1e-4f);
        EXPECT_LE(f.camera.y, observer.maxBorders().y + 1e-4f);
    }
    EXPECT_FLOAT_EQ(furthest, observer.maxBorders().x);

    // After the flick the camera goes on moving for a while with the finger up, then stops.
    std::size_t lifted = trail->frames.size();
    while (lifted > 0 && !trail->frames[lifted - 1].pressed)
        --lifted;
    int glideFrames = 0;
    for (std::size_t i = lifted + 1; i < trail->frames.size(); ++i)
        glideFrames += !(trail->frames[i].camera == trail->frames[i - 1].camera);
    EXPECT_GT(glideFrames, 5);
    EXPECT_EQ(trail->frames.back().camera, trail->frames[trail->frames.size() - 2].camera);
}

}  // namespace
}  // namespace game
