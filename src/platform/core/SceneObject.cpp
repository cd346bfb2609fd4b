/*
 * Builds an object around its transform, adds components and walks the object tree. Parent and
 * child links live in the transforms, so tree queries here go through them and back to their
 * objects. A change to the active flag or the components is stored first and then passed to the
 * world's lifecycle.
 */
#include "platform/core/SceneObject.h"

#include "Lifecycle.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

SceneObject::SceneObject(World& world, Scene& scene, std::string name)
    : world_(&world), scene_(&scene), name_(std::move(name)) {
    auto t = std::make_unique<Transform>();
    t->owner_ = this;
    // components_ owns the transform as its first entry; this pointer is a shortcut to it.
    transform_ = t.get();
    world.handles().Add(*this);
    world.handles().Add(*t);
    components_.push_back(std::move(t));
}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->lifecycle().RefreshActive(*this);
}

// Owner and handle are set before ComponentAdded, so the lifecycle gets a fully attached
// component. The returned reference survives growth of components_, because the vector moves only
// the owning pointers.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    world_->handles().Add(*component);
    Component& c = *component;
    components_.push_back(std::move(component));
    world_->lifecycle().ComponentAdded(c);
    return c;
}

Component* SceneObject::AddComponent(const ComponentType& type) {
    // An object keeps its one transform: asking for another returns the existing one.
    if (type.IsA(Transform::StaticType())) return transform_;
    auto c = type.Create();
    if (!c) {
        world_->log().EngineError("cannot add component " + std::string(type.name()) + " to " + Path() +
                                  ": the class is abstract; add one of its concrete classes");
        return nullptr;
    }
    return &Attach(std::move(c));
}

void SceneObject::VisitTree(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    VisitTreeImpl(includeInactive, visit);
}

bool SceneObject::VisitTreeImpl(bool includeInactive, const std::function<bool(SceneObject&)>& visit) {
    // Returning true skips this whole branch but lets the walk go on to its siblings; false ends
    // the walk at every level.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    // A visitor may re-parent or create objects; walk the children as they were.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        if (!child->sceneObject().VisitTreeImpl(includeInactive, visit)) return false;
    }
    return true;
}

SceneObject* SceneObject::ParentObject() const {
    Transform* p = transform_->parent();
    return p != nullptr ? &p->sceneObject() : nullptr;
}

std::vector<SceneObject*> SceneObject::DirectChildren(bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (Transform* child : transform_->children()) {
        SceneObject& o = child->sceneObject();
        if (includeInactive || o.activeInHierarchy_) out.push_back(&o);
    }
    return out;
}

// Built from the object upwards: C under B under A grows from C to B/C to A/B/C.
std::string SceneObject::Path() const {
    std::string path = name_;
    for (const SceneObject* o = ParentObject(); o != nullptr; o = o->ParentObject())
        path = o->name_ + "/" + path;
    return path;
}

}  // namespace platform
