/*
 * Walks object trees parent first, pruning a whole branch at the first inactive object unless
 * inactive ones are wanted. Both public walks share one recursive helper.
 */
#include "util/EditorTree.h"

#include "platform/core/Transform.h"

namespace game {

using platform::SceneObject;

bool EditorTree::IsActive(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->ParentObject()) {
        if (!o->activeSelf()) return false;
    }
    return true;
}

namespace {

void Walk(SceneObject& o, bool includeInactive, const std::function<void(SceneObject&)>& visit) {
    if (!includeInactive && !o.activeSelf()) return;
    visit(o);
    // Copied after the visit, so children the visitor has just added are walked too, and
    // re-parenting during the loop cannot upset it.
    const std::vector<platform::Transform*> children = o.transform().children();
    for (platform::Transform* child : children)
        Walk(child->sceneObject(), includeInactive, visit);
}

}  // namespace

void EditorTree::Visit(SceneObject& root, bool includeInactive,
                       const std::function<void(SceneObject&)>& visit) {
    // The helper looks only from the root downwards, so an inactive parent above it has to be
    // caught here.
    if (!includeInactive && !IsActive(root)) return;
    Walk(root, includeInactive, visit);
}

void EditorTree::VisitScene(const platform::Scene& scene, bool includeInactive,
                            const std::function<void(SceneObject&)>& visit) {
    // Copied: a visitor may re-parent objects or make new roots.
    std::vector<platform::Transform*> roots = scene.roots();
    for (platform::Transform* root : roots)
        Walk(root->sceneObject(), includeInactive, visit);
}

}  // namespace game
