#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform::testing {

struct TestWorldOptions {
    float frameSeconds = 0.1f;
    // A fresh, empty assets folder (scenes, build list, resource folder) instead of the game's.
    bool freshAssets = false;
    // False: as in the executable's headless runs, only captures fill pixels.
    bool fillUnseenFrames = true;
};

// A headless world for tests: a fixed frame time, an 800 x 600 screen, a main camera at
// (0, 0, -10) that sees 10 world units from bottom to top, a captured log and a fresh data folder.
//
//     TestWorld t;
//     auto& drag = t.Make<MouseDrag>("Hat", {1, 2});
//     t.PointerDownAt({1, 2});
//     t.Step();
//     EXPECT_TRUE(drag.IsDragNow());
class TestWorld {
  public:
    static constexpr int kScreenWidth = 800;
    static constexpr int kScreenHeight = 600;

    explicit TestWorld(float frameSeconds = 0.1f);
    explicit TestWorld(TestWorldOptions options);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    World& world() { return *world_; }
    World* operator->() { return world_.get(); }
    Camera& camera() { return *camera_; }
    float frameSeconds() const { return frameSeconds_; }

    SceneObject& Create(std::string name, Vector3 position = {}, Transform* parent = nullptr);
    template <class T>
    T& Make(std::string name, Vector3 position = {}, Transform* parent = nullptr) {
        return Create(std::move(name), position, parent).AddComponent<T>();
    }

    void Step(int frames = 1);
    // Steps whole frames until at least this much game time has passed.
    void StepSeconds(float seconds);

    // The pointer, in screen pixels with the origin at the bottom left. Events take effect in the
    // next frame stepped.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    // The same at world points, through the main camera.
    Vector2 ToScreen(Vector2 world) const;
    void PointerDownAt(Vector2 world) { PointerDown(ToScreen(world)); }
    void PointerMoveAt(Vector2 world) { PointerMove(ToScreen(world)); }
    void PointerUpAt(Vector2 world) { PointerUp(ToScreen(world)); }
    // Press, one frame, release, one frame.
    void TapAt(Vector2 world);
    // Press at one point, move to the other in even steps over so many frames, release there.
    void DragAt(Vector2 fromWorld, Vector2 toWorld, int frames);

    // Press and release a key in one frame.
    void PressKey(Key key);

    CaptureLogSink& log() { return *log_; }
    // The texts of the game's own log lines so far.
    std::vector<std::string> gameLines() const { return log_->Texts(LogSource::Game); }
    std::vector<std::string> engineLines() const { return log_->Texts(LogSource::Engine); }

    // A fresh folder, removed with the fixture.
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The game's assets folder, or with `freshAssets` a fresh one removed with the fixture.
    const std::filesystem::path& assetsDir() const { return assetsDir_; }

  private:
    float frameSeconds_;
    std::filesystem::path dataDir_;
    std::filesystem::path assetsDir_;
    bool ownsAssets_ = false;
    std::shared_ptr<CaptureLogSink> log_;
    std::unique_ptr<World> world_;
    Camera* camera_ = nullptr;
};

// A behaviour that writes its lifecycle calls into a shared journal, for tests of order.
class Recorder : public ComponentClass<Recorder, Behaviour> {
  public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void Note(const std::string& what) {
        if (journal != nullptr) journal->push_back(label + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace platform::testing
