#include "platform/core/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Lifecycle.h"
#include "RoutineScheduler.h"
#include "TimedCalls.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Cloner.h"
#include "platform/core/Transform.h"

namespace platform {

World::World(WorldSettings settings)
    : random_(settings.seedFromClock ? Random::SeedFromClock() : settings.seed),
      screen_(settings.screen),
      routines_(std::make_unique<RoutineScheduler>(time_, handles_)),
      timedCalls_(std::make_unique<TimedCalls>(time_, handles_)),
      lifecycle_(std::make_unique<Lifecycle>(*this)) {
    if (settings.fixedDeltaTime > 0.0f) time_.SetFixedDeltaTime(settings.fixedDeltaTime);
    active_ = std::make_unique<Scene>(*this, settings.firstSceneName, 0);
    active_->live_ = true;
    steps_.ForEach([this](Hook& step) { handles_.Add(step); });
    older_ = newest_;
    if (older_ != nullptr) older_->newer_ = this;
    newest_ = this;
}

void World::ShutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    for (const auto& hook : shutdownHooks_)
        hook->Run();
    DestroyScene(*active_);
    lifecycle_->FlushDestroyed();
    retired_.clear();
    active_.reset();
    // What the scene's destroy steps stored goes to disk now, not only when the modules go.
    steps_.savePreferences.Run();
}

World::~World() {
    ShutDown();
    // Modules go in the reverse order of their installation: later ones may use earlier ones.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it)
        services_.erase(*it);
    // Last: the components' OnDestroy and the shutdown hooks above still see this world as current.
    if (older_ != nullptr) older_->newer_ = newer_;
    if (newer_ != nullptr) {
        newer_->older_ = older_;
    } else {
        newest_ = older_;
    }
}

void World::MissingService(const char* typeName) {
    std::fprintf(stderr, "the world has no %s module; install it before using it\n", typeName);
    std::abort();
}

std::unique_ptr<Scene> World::NewScene(std::string name, int buildIndex) {
    return std::make_unique<Scene>(*this, std::move(name), buildIndex);
}

void World::DestroyScene(Scene& scene) {
    const std::vector<Transform*> roots = scene.roots_;
    for (Transform* root : roots)
        lifecycle_->DestroyNow(root->sceneObject());
}

void World::ReplaceActiveScene(std::unique_ptr<Scene> next) {
    if (!next) return;
    Scene& old = *active_;
    // Survivors move over whole, still active, without any callbacks.
    for (Transform* root : std::vector<Transform*>(old.roots_)) {
        SceneObject& o = root->sceneObject();
        if (!o.survivesSceneChanges() || o.destroying_) continue;
        std::erase(old.roots_, root);
        next->roots_.push_back(root);
        o.VisitTree(true, [&](SceneObject& x) {
            next->Adopt(old.Release(x));
            return true;
        });
    }
    DestroyScene(old);
    old.live_ = false;
    // Destroyed objects still point at their old scene until the end of the frame frees them.
    retired_.push_back(std::move(active_));
    active_ = std::move(next);
    lifecycle_->GoLive(*active_);
}

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    return active_->CreateObject(std::move(name), parent);
}

SceneObject* World::FindObject(std::string_view name, bool includeInactive) const {
    return active_->FindObject(name, includeInactive);
}

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    return Cloner::Clone(*active_, original, parent);
}

SceneObject& World::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return Cloner::Clone(*active_, original, parent, Cloner::Pose{position, rotation});
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    lifecycle_->Destroy(object, delaySeconds);
}

void World::Destroy(Component& component, float delaySeconds) {
    lifecycle_->Destroy(component, delaySeconds);
}

void World::DestroyImmediate(SceneObject& object) {
    lifecycle_->DestroyNow(object);
}

void World::DestroyImmediate(Component& component) {
    lifecycle_->DestroyNow(component);
}

Camera* World::mainCamera() const {
    for (Camera* c : cameras_) {
        if (c->sceneObject().CompareTag(Camera::kMainCameraTag)) return c;
    }
    return nullptr;
}

HookBinding World::AddShutdownHook(std::function<void()> hook) {
    // Hooks whose modules went are dropped now and then.
    std::erase_if(shutdownHooks_, [](const auto& h) { return !h->filled(); });
    auto& h = *shutdownHooks_.emplace_back(std::make_unique<Hook>("shutdown"));
    handles_.Add(h);
    return h.Fill(std::move(hook));
}

void World::Step() {
    time_.BeginFrame();
    RunFrame();
}

void World::Step(float deltaTime) {
    time_.BeginFrame(deltaTime);
    RunFrame();
}

// One frame, top to bottom: every step, the engine's own and the modules', in the order
// components rely on.
void World::RunFrame() {
    // The frame boundary: a scene asked for during the last frame takes over here, and sounds
    // whose time ran out stop, before anything of the frame runs.
    steps_.switchScene.Run();
    steps_.retireSounds.Run();
    // The SDKs' callbacks that arrived since the last frame run here, on the main thread, where
    // the whole frame sees what they changed. Then the advertising stand-in moves on: a card that
    // it shows or closes now takes or frees this frame's presses.
    steps_.deliverCallbacks.Run();
    steps_.advanceAds.Run();
    // Input: the window's events, then an input script's, then the state is fixed for the frame.
    steps_.pollWindow.Run();
    steps_.playInputScript.Run();
    input_.BeginFrame();
    // Before-first-frame steps of everything enabled since the last frame, before any of them ticks.
    lifecycle_->RunStarts();
    // Physics first, so that pointer callbacks and frame ticks see this frame's contacts.
    steps_.simulatePhysics.Run();
    // UI presses and clicks first, so that collider callbacks and ticks can tell whether the UI took a press.
    steps_.uiEvents.Run();
    // Presses, holds and releases on colliders.
    pointer_.Dispatch(*this);
    lifecycle_->RunUpdates();
    // Routines waiting for the next frame, for seconds, or for a condition resume after the ticks,
    // then the timed calls that fell due, earliest first.
    routines_->ResumeTimed();
    timedCalls_->RunDue();
    // Tweens move things after the game's own ticks, so late ticks see where they ended up;
    // animators add their motion to where the tweens put things; particles follow both.
    steps_.advanceTweens.Run();
    steps_.advanceAnimators.Run();
    steps_.advanceParticles.Run();
    lifecycle_->RunLateUpdates();
    steps_.draw.Run();
    // After drawing: routines waiting for the end of the frame.
    routines_->ResumeEndOfFrame();
    // Deferred destroys last: anything earlier in the frame may still expect the objects to exist.
    lifecycle_->FlushDestroyed();
    retired_.clear();
    // Stored state is written once the frame's changes are all in.
    steps_.savePreferences.Run();
}

}  // namespace platform
