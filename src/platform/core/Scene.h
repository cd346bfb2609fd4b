#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;
class Transform;
class World;

// A scene: the objects it owns and the order of its root objects. Only the world's active scene is
// live; objects of a scene being prepared (loaded in the background, or a template holder) wake up
// when it goes live.
class Scene {
  public:
    Scene(World& world, std::string name, int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLive() const { return live_; }
    World& world() const { return *world_; }

    const std::vector<Transform*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Makes an object in this scene; under a parent, it joins the parent's children. An object
    // made inactive can be filled with components before any of them wakes up.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr, bool active = true);

    // Walks all objects depth first from the roots in order; a visitor returning false stops.
    void VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const;

    // The first object with exactly this name, in hierarchy order.
    SceneObject* FindObject(std::string_view name, bool includeInactive = false) const;

  private:
    friend class World;
    friend class Lifecycle;
    friend class SceneObject;
    friend class Transform;

    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    World* world_;
    std::string name_;
    int buildIndex_;
    bool live_ = false;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace platform
