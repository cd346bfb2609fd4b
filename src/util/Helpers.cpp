/*
 * Searches the active scene first and then the loaded templates, so a scene object wins over a
 * template of the same name. It needs a current world; without the resource service only the scene
 * is searched.
 */
#include "util/Helpers.h"

#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/storage/Resources.h"

namespace game {

void Helpers::ForEachLoaded(const std::function<bool(platform::SceneObject&)>& visit) {
    platform::World& world = *platform::World::Current();
    bool goOn = true;
    // The visitor's answer is also kept in goOn, so a search that ends in the scene never goes on
    // to the templates.
    auto walk = [&](platform::SceneObject& o) { return goOn = visit(o); };
    world.activeScene().VisitObjects(true, walk);
    if (!goOn) return;
    if (auto* resources = world.TryGetService<platform::Resources>())
        resources->templateHolder().VisitObjects(true, walk);
}

platform::SceneObject* Helpers::Find(std::string_view name) {
    platform::SceneObject* found = nullptr;
    ForEachLoaded([&](platform::SceneObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

std::vector<platform::SceneObject*> Helpers::FindAll(std::string_view name) {
    std::vector<platform::SceneObject*> out;
    ForEachLoaded([&](platform::SceneObject& o) {
        if (o.name().find(name) != std::string::npos) out.push_back(&o);
        return true;
    });
    return out;
}

}  // namespace game
