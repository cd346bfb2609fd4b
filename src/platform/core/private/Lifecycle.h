#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class Behaviour;
class Component;
class Object;
class Scene;
class SceneObject;
class World;

// Drives components through their lifecycle: waking, enabling and disabling them as objects go
// active and inactive, the per-frame hook lists, and destruction. Destruction is a mark plus a
// queue flushed at one point of the frame; memory of destroyed objects is kept until that flush,
// so a pointer taken earlier in the frame never points into freed memory.
class Lifecycle {
  public:
    explicit Lifecycle(World& world) : world_(world) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;
    ~Lifecycle();

    // Recomputes whether an object and its descendants are active in the hierarchy and sends
    // Awake, OnEnable and OnDisable for what changed. Every wake-up of a tree finishes before any
    // OnEnable of it.
    void RefreshActive(SceneObject& root);
    // A scene goes live: its objects wake up (all of them) and are then enabled.
    void GoLive(Scene& scene);
    void ComponentAdded(Component& component);
    void EnabledChanged(Behaviour& behaviour);

    void Destroy(Object& object, float delaySeconds);
    void DestroyNow(Object& object);
    // Runs the destroys that are due (deferred ones, and delayed ones whose time has come) and
    // frees the memory of everything destroyed so far.
    void FlushDestroyed();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

    std::size_t updateCount() const { return updates_.size(); }

  private:
    struct Delayed {
        double due;
        Ref<Object> target;
    };

    void Wake(const std::vector<SceneObject*>& objects);
    void Enable(const std::vector<SceneObject*>& objects);
    void Disable(const std::vector<SceneObject*>& objects);
    void SendEnable(Component& c);
    void SendDisable(Component& c);
    void DestroyObjectNow(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void Register(std::vector<Behaviour*>& list, detail::TickSlot& slot, Behaviour& b);
    void Unregister(std::vector<Behaviour*>& list, detail::TickSlot& slot);
    static void Compact(std::vector<Behaviour*>& list, detail::TickSlot Behaviour::*slot);

    World& world_;
    std::vector<Behaviour*> updates_;
    std::vector<Behaviour*> lateUpdates_;
    bool holes_ = false;
    // The list being walked now, if any, and a count of walks.
    const std::vector<Behaviour*>* walking_ = nullptr;
    std::uint32_t walk_ = 0;
    std::uint32_t compactions_ = 0;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Delayed> delayed_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace platform
