/*
 * Creates a scene's objects, owns them and searches them. Ownership lies in objects_, while roots_
 * separately holds the order in which walks begin. A new object is adopted first, then placed in
 * the hierarchy, and only then has its active state worked out, since that depends on its parents.
 */
#include "platform/core/Scene.h"

#include "Lifecycle.h"
#include "TakeOut.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name, Transform* parent, bool active) {
    if (parent != nullptr && &parent->sceneObject().scene() != this) {
        world_->log().EngineError("cannot create " + name + " under " + parent->sceneObject().Path() +
                                  ": the parent belongs to another scene; it is made a root instead");
        parent = nullptr;
    }
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*world_, *this, std::move(name)));
    SceneObject& o = *object;
    o.activeSelf_ = active;
    Adopt(std::move(object));
    // An index of -1 becomes the largest size_t, which AttachTo clamps to the end of the list.
    o.transform().AttachTo(parent, std::size_t(-1));
    world_->lifecycle().RefreshActive(o);
    return o;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

// The slot stored by Adopt finds the object without a search. roots_ is not changed here.
std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    return detail::TakeOut(objects_, object.sceneSlot_, &SceneObject::sceneSlot_);
}

void Scene::VisitObjects(bool includeInactive, const std::function<bool(SceneObject&)>& visit) const {
    // A visitor may add or move roots, so the walk uses a copy.
    const std::vector<Transform*> roots = roots_;
    for (Transform* root : roots) {
        if (!root->sceneObject().VisitTreeImpl(includeInactive, visit)) return;
    }
}

SceneObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
    SceneObject* found = nullptr;
    VisitObjects(includeInactive, [&](SceneObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

}  // namespace platform
