#pragma once

#include <functional>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace game {

// Walks object trees as the scene editor sees them: an object counts as active when its own flag
// and all its parents' flags are set, whether or not its scene is live. The layout commands run
// on scenes that are still being built, whose objects have not woken up.
class EditorTree {
  public:
    static bool IsActive(const platform::SceneObject& object);

    // The object and its descendants depth first, children as they were when the walk reached
    // them (a visitor may re-parent); inactive subtrees are skipped unless asked for.
    static void Visit(platform::SceneObject& root, bool includeInactive,
                      const std::function<void(platform::SceneObject&)>& visit);
    // Every object of the scene, root after root.
    static void VisitScene(const platform::Scene& scene, bool includeInactive,
                           const std::function<void(platform::SceneObject&)>& visit);

    template <class T>
    static std::vector<T*> ComponentsBelow(platform::SceneObject& root, bool includeInactive) {
        std::vector<T*> out;
        Visit(root, includeInactive, [&](platform::SceneObject& o) { Collect(o, out); });
        return out;
    }
    template <class T>
    static std::vector<T*> ComponentsInScene(const platform::Scene& scene, bool includeInactive) {
        std::vector<T*> out;
        VisitScene(scene, includeInactive, [&](platform::SceneObject& o) { Collect(o, out); });
        return out;
    }

  private:
    template <class T>
    static void Collect(const platform::SceneObject& o, std::vector<T*>& out) {
        for (T* c : o.GetComponents<T>())
            out.push_back(c);
    }
};

}  // namespace game
