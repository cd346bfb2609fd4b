#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/DrawContext.h"
#include "platform/render/DrawSource.h"
#include "platform/render/RenderService.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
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

// One picture with every kind of run the batch draws: an opaque picture at full and at half
// alpha, a soft-edged one in white and tinted, turned and scaled, plain colour, and pieces cut
// by a sprite mask; drawn with the triangles handed straight to OpenGL, or through SDL.
Image MixedPicture(bool directGl) {
    World world;
    RenderSettings settings = WindowFixture::Settings(480, 270, kLeakChecked);
    settings.directGl = directGl;
    auto& render = world.AddService<RenderService>(world, settings);
    if (render.headless()) return {};
    SceneObject& cam = world.CreateObject("Main Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().orthographicSize = 2.25f;
    const auto pixels = [](int size, bool soft) {
        Image img{size, size, {}};
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const auto a = static_cast<std::uint8_t>(soft ? (x * 255) / (size - 1) : 255);
                img.rgba.insert(img.rgba.end(),
                                {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 200, a});
            }
        }
        return img;
    };
    const auto opaque = Sprite::FromPixels("opaque", pixels(24, false), {10.0f, {0.5f, 0.5f}});
    const auto soft = Sprite::FromPixels("soft", pixels(16, true), {10.0f, {0.5f, 0.5f}});
    const auto place = [&](const char* name, std::shared_ptr<Sprite> sprite, Vector3 at, Color color) {
        SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = std::move(sprite);
        r.color = color;
        return &o;
    };
    place("Backdrop", opaque, {0, 0, 5}, Color::white())->transform().SetLocalScale({2, 2, 1});
    place("Faded", opaque, {-2.5f, 1, 0}, Color(1, 1, 1, 0.5f));
    place("Soft", soft, {-1, 0.5f, 0}, Color::white());
    place("Tinted", soft, {1, -0.5f, 0}, Color(1, 0.5f, 0.25f, 0.8f))
        ->transform()
        .SetLocalEulerAngles({0, 0, 30});
    // A plain-colour square over everything, as a screen overlay.
    struct PlainSquare final : DrawSource {
        void CollectDrawItems(std::vector<Item>& out) override {
            out.push_back({{}, 0.0f, true, 0, [](DrawContext& c) {
                               c.DrawImage(nullptr, {Vector2{400, 60}, {440, 60}, {440, 20}, {400, 20}},
                                           Color(0.2f, 0.9f, 0.3f, 0.6f));
                           }});
        }
    } plain;
    render.AddDrawSource(plain);
    SpriteRenderer& masked =
        *place("Masked", soft, {0, -1.2f, 0}, Color::white())->GetComponent<SpriteRenderer>();
    masked.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    SceneObject& mask = world.CreateObject("Mask");
    mask.transform().SetPosition({0.4f, -1.2f, 0});
    mask.transform().SetLocalEulerAngles({0, 0, 45});
    mask.AddComponent<SpriteMask>().sprite = opaque;
    world.Step(0.02f);
    Image picture = render.CaptureFrame();
    render.RemoveDrawSource(plain);
    return picture;
}

TEST(WindowTest, TrianglesHandedStraightToOpenGlDrawWhatSdlDraws) {
    const Image direct = MixedPicture(true);
    if (direct.empty()) GTEST_SKIP() << "no window here (no video driver, or a leak-checked build)";
    const Image viaSdl = MixedPicture(false);
    ASSERT_EQ(direct.width, viaSdl.width);
    ASSERT_EQ(direct.height, viaSdl.height);
    EXPECT_TRUE(direct.rgba == viaSdl.rgba);
    EXPECT_NE(direct.PixelAt(240, 135), direct.PixelAt(5, 5)) << "the picture shows the sprites";
}

}  // namespace
}  // namespace platform
