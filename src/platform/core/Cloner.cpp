/*
 * Clones an object tree in two passes. CopyTree builds the objects and components under an
 * inactive root and records each original with its copy in a CloneMap; Clone then copies the
 * component fields through that map, places the root and sets its active state last.
 */
#include "platform/core/Cloner.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {
namespace {

class CloneMap final : public RefMapper {
  public:
    void Add(const Object& original, Object* copy) { map_[&original] = copy; }
    // Objects outside the tree, and null, have no entry and come back unchanged, so the copy
    // shares those references with the original.
    Object* Map(Object* original) const override {
        auto it = map_.find(original);
        return it != map_.end() ? it->second : original;
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

struct ComponentPair {
    const Component* original;
    Component* copy;
};

SceneObject& CopyTree(Scene& into, const SceneObject& original, Transform* parent, bool active, CloneMap& map,
                      std::vector<ComponentPair>& pairs) {
    SceneObject& copy = into.CreateObject(original.name(), parent, active);
    copy.SetTag(original.tag());
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    map.Add(original, &copy);
    map.Add(from, &to);

    for (const auto& c : original.components()) {
        if (c.get() == &from) continue;
        Component* made = copy.AddComponent(c->type());
        // Entered even when null: a reference to a component that could not be added then maps to
        // null instead of pointing into the original tree.
        map.Add(*c, made);
        if (made == nullptr) continue;
        if (auto* b = ComponentCast<const Behaviour>(c.get()))
            static_cast<Behaviour*>(made)->SetEnabled(b->enabled());
        pairs.push_back({c.get(), made});
    }
    for (Transform* child : from.children()) {
        CopyTree(into, child->sceneObject(), &to, child->sceneObject().activeSelf(), map, pairs);
    }
    return copy;
}

}  // namespace

SceneObject& Cloner::Clone(Scene& into, const SceneObject& original, Transform* parent,
                           std::optional<Pose> pose) {
    CloneMap map;
    std::vector<ComponentPair> pairs;
    // The copy's root stays inactive until everything is in place, so that no component wakes up
    // to half-copied neighbours.
    SceneObject& root = CopyTree(into, original, parent, false, map, pairs);
    root.SetName(original.name() + std::string(World::kCloneSuffix));
    // Needs the finished map: a field of the first child that refers to the third would otherwise
    // keep pointing at the original.
    for (const auto& [from, to] : pairs)
        from->type().CopyFields(*from, *to, map);

    Transform& t = root.transform();
    if (pose) {
        t.SetPosition(pose->position);
        t.SetRotation(pose->rotation);
    } else if (parent == nullptr) {
        // Without a parent the copied local values would act as world ones: an unrotated, unscaled
        // parent at x 10 puts an original with local x 1 at 11, and the copy must land there, not
        // at 1.
        t.SetPosition(original.transform().position());
        t.SetRotation(original.transform().rotation());
    }
    root.SetActive(original.activeSelf());
    return root;
}

}  // namespace platform
