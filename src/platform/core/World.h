#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FrameSteps.h"
#include "platform/core/Handle.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/PointerEvents.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class Camera;
class Component;
class Lifecycle;
class RoutineScheduler;
class TimedCalls;
class Transform;

// An engine module attached to a world: physics, drawing, sound, storage, resources. The core
// knows none of them; each installs itself with World::AddService and hooks into the frame.
class WorldService {
  public:
    virtual ~WorldService() = default;
};

struct WorldSettings {
    std::uint64_t seed = 0;
    bool seedFromClock = true;
    float fixedDeltaTime = 0.0f;  // 0: frames last as long as the wall clock says
    Screen screen;
    std::string firstSceneName = "Main";

    static WorldSettings Default() { return {}; }
};

// The engine instance: the active scene and its objects, the services every component reaches
// (time, input, log, random numbers, screen, cameras), and the frame loop that drives it all.
class World {
  public:
    explicit World(WorldSettings settings = WorldSettings::Default());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The engine's instance slot: the world most recently made and not yet destroyed, or none.
    // When a world ends, the one made before it (if it still exists) is current again. Class-wide
    // game services that have no component of their own (translation, the data store) reach the
    // engine through it; components use their own world().
    static World* Current() { return newest_; }

    Time& time() { return time_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    ComponentRegistry& componentTypes() { return registry_; }
    // The engine's own machinery, for the core's classes (their headers are the core's own).
    RoutineScheduler& routines() { return *routines_; }
    TimedCalls& timedCalls() { return *timedCalls_; }
    Lifecycle& lifecycle() { return *lifecycle_; }
    PointerEvents& pointerEvents() { return pointer_; }
    // The slots behind every handle to this world's objects, components, routines and timed calls.
    HandlePool& handles() { return handles_; }

    // Scenes. The active scene is live; a prepared scene replaces it at a frame boundary, keeping
    // the root objects marked to survive and destroying the rest.
    Scene& activeScene() { return *active_; }
    std::unique_ptr<Scene> NewScene(std::string name, int buildIndex = -1);
    void ReplaceActiveScene(std::unique_ptr<Scene> next);

    // Objects in the active scene.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    SceneObject* FindObject(std::string_view name, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Clones an object tree with its components' declared fields; references inside the tree
    // point at the copies. The clone is named after the original with kCloneSuffix appended.
    // Without a place it keeps the original's world place (or, under a parent, its local one).
    static constexpr std::string_view kCloneSuffix = "(Clone)";
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
    // Clones the object of a component and gives back the copy's matching component.
    template <class T>
    T& Instantiate(const T& component, Transform* parent = nullptr);

    // Destroys at the end of the frame, or after a delay of game time; destroying twice is harmless.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component, float delaySeconds = 0.0f);
    // Destroys at once; the memory is released at the end of the frame.
    void DestroyImmediate(SceneObject& object);
    void DestroyImmediate(Component& component);

    // The first enabled camera tagged "MainCamera", or none.
    Camera* mainCamera() const;

    // Grows whenever some transform's world matrix may have changed; caches of world places
    // (physics bodies) that saw the same count can skip their own per-transform checks.
    std::uint64_t transformChangeCount() const { return transformChanges_; }

    // Runs one frame; with a length, the frame lasts exactly that long.
    void Step();
    void Step(float deltaTime);

    // The steps of the frame that modules fill (see RunFrame for where each one runs).
    FrameSteps& frameSteps() { return steps_; }

    // Engine modules, one of each class. A module is destroyed after the scene, so components may
    // still use it in their OnDestroy.
    template <class T, class... Args>
    T& AddService(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *service;
        services_[std::type_index(typeid(T))] = std::move(service);
        serviceOrder_.push_back(std::type_index(typeid(T)));
        return ref;
    }
    // The module of this class, or none when the world runs without it.
    template <class T>
    T* TryGetService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it != services_.end() ? static_cast<T*>(it->second.get()) : nullptr;
    }
    template <class T>
    T& GetService() const {
        T* s = TryGetService<T>();
        if (s == nullptr) MissingService(typeid(T).name());
        return *s;
    }

    // Runs when the world shuts down, before its scene is destroyed (saving stored state, say),
    // for as long as the binding is kept.
    [[nodiscard]] HookBinding AddShutdownHook(std::function<void()> hook);
    // Ends the run: the shutdown hooks, the active scene's disable and destroy steps, then the
    // stored state those steps changed is written. The destructor does it when it was not done;
    // after it only memory is freed and devices are closed, which an exiting process may leave to
    // the system. Once only.
    void ShutDown();

  private:
    friend class Camera;
    friend class Transform;
    [[noreturn]] static void MissingService(const char* typeName);
    void RunFrame();
    void DestroyScene(Scene& scene);

    // The worlds that exist, oldest first, linked through themselves.
    static inline World* newest_ = nullptr;
    World* older_ = nullptr;
    World* newer_ = nullptr;

    // First, so that it goes last: objects of every scene and module release their handles here.
    HandlePool handles_;
    Time time_;
    Input input_;
    Log log_;
    Random random_;
    Screen screen_;
    ComponentRegistry registry_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TimedCalls> timedCalls_;
    std::unique_ptr<Lifecycle> lifecycle_;
    PointerEvents pointer_;
    FrameSteps steps_;
    std::vector<std::unique_ptr<Hook>> shutdownHooks_;
    bool shutDown_ = false;
    std::uint64_t transformChanges_ = 0;
    std::vector<Camera*> cameras_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
    std::vector<std::type_index> serviceOrder_;
    std::unique_ptr<Scene> active_;
    std::vector<std::unique_ptr<Scene>> retired_;
};

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    active_->VisitObjects(includeInactive, [&](SceneObject& o) {
        for (const auto& c : o.components()) {
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        }
        return true;
    });
    return out;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    active_->VisitObjects(includeInactive, [&](SceneObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
T& World::Instantiate(const T& component, Transform* parent) {
    const SceneObject& original = component.sceneObject();
    SceneObject& copy = Instantiate(original, parent);
    // The copy's components stand in the same order as the original's.
    const auto& from = original.components();
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (from[i].get() == &component) return static_cast<T&>(*copy.components()[i]);
    }
    return *copy.GetComponent<T>();
}

}  // namespace platform
