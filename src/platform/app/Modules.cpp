#include "platform/app/Modules.h"

#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"

namespace platform {

void InstallModules(World& world, const ModuleSettings& settings) {
    auto& resources = world.AddService<Resources>(world, settings.assetsDir / "Resources");
    world.AddService<SceneManager>(world, resources, settings.assetsDir / "Scenes");
}

}  // namespace platform
