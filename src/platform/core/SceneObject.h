#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class Component;
class ComponentType;

// The component as class T, or none: decided by its registered class, without a dynamic_cast
// (defined in Component.h).
template <class T>
T* ComponentCast(Component* component);
class Scene;
class Transform;
class World;

// A named object of a scene: a transform plus components. Its scene owns it; it owns its
// components. Made by World::CreateObject, Instantiate or a scene file.
class SceneObject final : public Object {
  public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    Transform& transform() const { return *transform_; }
    World& world() const { return *world_; }
    Scene& scene() const { return *scene_; }

    // The object's own flag, and whether it and all its parents are active in a live scene.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // A root object with this mark moves into the next scene instead of being destroyed with its own.
    bool survivesSceneChanges() const { return survives_; }
    void SetSurvivesSceneChanges(bool survives) { survives_ = survives; }

    // Adds a component; on an active object it wakes up and is enabled at once.
    template <class T>
    T& AddComponent();
    // Adds a component by its class description (scene files); none for abstract classes.
    Component* AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object and its descendants, depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Only the direct children (not this object, not deeper descendants).
    template <class T>
    std::vector<T*> GetComponentsInDirectChildren(bool includeInactive = false) const;
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Every component, the transform first, in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Walks this object and its descendants depth first; a visitor returning false stops the walk.
    void VisitTree(bool includeInactive, const std::function<bool(SceneObject&)>& visit);

    // "Parent/Child/Name" from the scene root: how an object is named in diagnostics.
    std::string Path() const;

    // The object of the parent transform, or none for a root.
    SceneObject* ParentObject() const;
    std::vector<SceneObject*> DirectChildren(bool includeInactive) const;

  private:
    friend class World;
    friend class Scene;
    friend class Lifecycle;
    friend class Transform;

    SceneObject(World& world, Scene& scene, std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    bool VisitTreeImpl(bool includeInactive, const std::function<bool(SceneObject&)>& visit);

    World* world_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::size_t sceneSlot_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool survives_ = false;
    bool destroying_ = false;
};

template <class T>
T& SceneObject::AddComponent() {
    if constexpr (std::is_same_v<T, Transform>) {
        return *transform_;
    } else {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    const_cast<SceneObject*>(this)->VisitTree(includeInactive, [&](SceneObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<SceneObject*>(this)->VisitTree(includeInactive, [&](SceneObject& o) {
        for (const auto& c : o.components_) {
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        }
        return true;
    });
    return out;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInDirectChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (SceneObject* o : DirectChildren(includeInactive)) {
        for (const auto& c : o->components_) {
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
        if (!includeInactive && !o->activeInHierarchy()) continue;
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace platform
