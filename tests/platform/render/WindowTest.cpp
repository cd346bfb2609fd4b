#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderService.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {
namespace {

// SDL's video subsystem keeps some 7 KB from its start-up until the process ends, which the leak
// checker of sanitizer builds reports; the window tests run in the other builds.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif
#else
constexpr bool kLeakChecked = false;
#endif

// A real window (on SDL's offscreen video driver in tests) of another shape than the picture.
struct WindowFixture {
    World world;
    RenderService& render;

    explicit WindowFixture(int width = 1000, int height = 1000)
        : render(world.AddService<RenderService>(world, Settings(width, height, kLeakChecked))) {}
    static RenderSettings Settings(int width, int height, bool headless) {
        RenderSettings s;
        s.headless = headless;
        s.windowWidth = width;
        s.windowHeight = height;
        s.fitWindowToDisplay = false;
        s.vsync = false;
        return s;
    }
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    void Click(int button, int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = static_cast<Uint8>(button);
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
};

TEST(WindowTest, PictureIsLetterboxedAndThePointerMeasuredInsideIt) {
    WindowFixture f;
    if (f.render.headless()) GTEST_SKIP() << "no window here (no video driver, or a leak-checked build)";
    // 1000 x 1000 holds a 16:9 picture of 1000 x 563, with bars of 218 pixels above and below.
    EXPECT_EQ(f.world.screen().width, 1000);
    EXPECT_EQ(f.world.screen().height, 563);
    f.Click(SDL_BUTTON_LEFT, 500, 218 + 10);
    f.world.Step(0.02f);
    EXPECT_TRUE(f.world.input().GetMouseButtonDown(0));
    EXPECT_EQ(f.world.input().mousePosition(), (Vector3{500, 553, 0})) << "10 pixels below the picture's top";
    const Image img = f.render.CaptureFrame();
    EXPECT_EQ(img.width, 1000);
    EXPECT_EQ(img.height, 563);
}

TEST(WindowTest, KeysReachInputAndClosingAsksToQuit) {
    WindowFixture f(640, 360);
    if (f.render.headless()) GTEST_SKIP() << "no window here (no video driver, or a leak-checked build)";
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_z;
    f.Push(key);
    f.world.Step(0.02f);
    EXPECT_TRUE(f.world.input().GetKeyDown(Key::Z));
    EXPECT_FALSE(f.render.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    f.Push(quit);
    f.world.Step(0.02f);
    EXPECT_TRUE(f.render.quitRequested());
}

// The window's renderer starts with its first frame, and the pictures that frame needs are drawn
// meanwhile on other threads: they must reach the frame, drawn once, not be lost on the way.
TEST(WindowTest, TheFirstFrameShowsThePicturesDrawnWhileItsRendererStarted) {
    WindowFixture f(640, 360);
    if (f.render.headless()) GTEST_SKIP() << "no window here (no video driver, or a leak-checked build)";
    SceneObject& eye = f.world.CreateObject("Main Camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>().backgroundColor = Color::black();
    auto& red = f.world.CreateObject("Red").AddComponent<SpriteRenderer>();
    red.sprite = Sprite::FromSvg("red", R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">)"
                                        R"(<rect width="200" height="200" fill="#ff0000"/></svg>)");
    ASSERT_TRUE(red.sprite);
    f.world.Step(0.02f);
    EXPECT_EQ(f.render.lastFrame().rasterised, 1);
    const Image img = f.render.CaptureFrame();
    EXPECT_EQ(f.render.lastFrame().rasterised, 0) << "the capture uses the picture of the first frame";
    ASSERT_EQ(img.width, 640);
    const Color32 centre = img.PixelAt(320, 180), corner = img.PixelAt(5, 5);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(corner.r, 0) << "the background around the sprite";
}

}  // namespace
}  // namespace platform
