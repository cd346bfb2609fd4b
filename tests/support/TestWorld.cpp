/*
 * Builds a headless world with repeatable settings and moves it on in whole frames when a test
 * asks. The pointer calls only queue events, so a press has no effect until a frame is stepped;
 * the tap, drag and key helpers do that stepping themselves. Construction goes from log sink to
 * modules to camera, and destruction takes the world down before its folders.
 */
#include "support/TestWorld.h"

#include <cmath>
#include <random>

#include "platform/app/Modules.h"

namespace platform::testing {
namespace {

std::filesystem::path MakeTempFolder() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto p = base / ("dressup-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(p)) return p;
    }
}

}  // namespace

TestWorld::TestWorld(float frameSeconds) : TestWorld(TestWorldOptions{frameSeconds, false}) {}

TestWorld::TestWorld(TestWorldOptions options)
    : frameSeconds_(options.frameSeconds),
      dataDir_(MakeTempFolder()),
      assetsDir_(options.freshAssets ? MakeTempFolder() : std::filesystem::path(ModuleSettings{}.assetsDir)),
      ownsAssets_(options.freshAssets),
      log_(std::make_shared<CaptureLogSink>()) {
    WorldSettings s;
    // A constant seed instead of the clock lets random results repeat from run to run.
    s.seedFromClock = false;
    s.seed = 12345;
    s.fixedDeltaTime = frameSeconds_;
    s.screen = {kScreenWidth, kScreenHeight, 96.0f};
    world_ = std::make_unique<World>(s);
    // Added before the modules, so that lines logged while they are installed are captured too.
    world_->log().AddSink(log_);
    ModuleSettings modules = ModuleSettings::Headless();
    modules.dataDir = dataDir_;
    modules.assetsDir = assetsDir_;
    modules.fillUnseenFrames = options.fillUnseenFrames;
    if (ownsAssets_) {
        // A fresh folder is empty but for the engine's settings, which every world reads.
        const auto settings = std::filesystem::path(ModuleSettings{}.assetsDir) / "Settings";
        std::filesystem::copy(settings, assetsDir_ / "Settings", std::filesystem::copy_options::recursive);
    }
    InstallModules(*world_, modules);
    SceneObject& cam = world_->CreateObject("Main Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.transform().SetPosition({0, 0, -10});
    camera_ = &cam.AddComponent<Camera>();
}

TestWorld::~TestWorld() {
    // The world goes first, while the folders its modules were given still exist; as a member it
    // would otherwise outlive this body.
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
    if (ownsAssets_) std::filesystem::remove_all(assetsDir_, ec);
}

SceneObject& TestWorld::Create(std::string name, Vector3 position, Transform* parent) {
    SceneObject& o = world_->CreateObject(std::move(name), parent);
    o.transform().SetPosition(position);
    return o;
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step();
}

void TestWorld::StepSeconds(float seconds) {
    // The small allowance keeps rounding in the summed time from adding a frame: one second at 0.1
    // s a frame is 10 steps, not 11.
    const double end = world_->time().time() + seconds - 1e-6;
    while (world_->time().time() < end)
        world_->Step();
}

void TestWorld::PointerDown(Vector2 screen) {
    world_->input().QueuePointerDown(Input::kPrimaryButton, screen);
}

void TestWorld::PointerMove(Vector2 screen) {
    world_->input().QueuePointerMove(screen);
}

void TestWorld::PointerUp(Vector2 screen) {
    world_->input().QueuePointerUp(Input::kPrimaryButton, screen);
}

Vector2 TestWorld::ToScreen(Vector2 world) const {
    // With 600 pixels for 10 units, a unit is 60 pixels: world (1, 2) lands at (400 + 60, 300 +
    // 120) = (460, 420).
    return static_cast<Vector2>(camera_->WorldToScreenPoint({world.x, world.y, 0.0f}));
}

void TestWorld::TapAt(Vector2 world) {
    PointerDownAt(world);
    Step();
    PointerUpAt(world);
    Step();
}

void TestWorld::DragAt(Vector2 fromWorld, Vector2 toWorld, int frames) {
    PointerDownAt(fromWorld);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // i starts at 1, so with 4 frames the pointer passes 0.25, 0.5 and 0.75 of the way and has
        // reached toWorld before the release.
        PointerMoveAt(Vector2::Lerp(fromWorld, toWorld, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    PointerUpAt(toWorld);
    Step();
}

void TestWorld::PressKey(Key key) {
    world_->input().QueueKeyDown(key);
    world_->input().QueueKeyUp(key);
    Step();
}

}  // namespace platform::testing
