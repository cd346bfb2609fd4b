#include "platform/app/Modules.h"

#include "platform/core/World.h"
#include "platform/render/RenderService.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void InstallModules(World& world, const ModuleSettings& settings) {
    world.AddService<Resources>(world, settings.assetsDir / "Resources");
    RenderSettings render;
    render.headless = settings.headless;
    render.sortingLayersFile = settings.assetsDir / "Settings" / "SortingLayers.json";
    world.AddService<RenderService>(world, render);
    world.AddService<UiSystem>(world);
}

}  // namespace platform
