/*
 * Fills a world with its engine services in one fixed sequence, turning a single settings struct
 * into the paths and flags they are built with. Resources and the data folder are added before the
 * services that use the references they return: the scene manager takes the resources, and the
 * preference store and analytics file sit under the data folder's own path. The headless flag goes
 * to both sound and drawing, so the two agree on it.
 */
#include "platform/app/Modules.h"

#include "platform/anim/AnimModule.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ParticleModule.h"
#include "platform/render/RenderService.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/DesktopAds.h"
#include "platform/sdk/MainThreadQueue.h"
#include "platform/storage/PersistentDataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void InstallModules(World& world, const ModuleSettings& settings) {
    auto& resources = world.AddService<Resources>(world, settings.assetsDir / "Resources");
    world.AddService<SceneManager>(world, resources, settings.assetsDir / "Scenes");
    const auto& data = world.AddService<PersistentDataFolder>(world, settings.dataDir);
    // The path comes from the service, not from settings.dataDir, which may be empty to mean the
    // user's data folder.
    world.AddService<PreferenceStore>(world, data.path() / PreferenceStore::kFileName);
    world.AddService<DeviceLanguage>(world, settings.language);
    world.AddService<AnalyticsSdk>(world, data.path() / AnalyticsSdk::kFileName);
    world.AddService<Physics2D>(world);
    // Audio::Install registers its clip loader only if it finds Resources in the world, so this
    // must stay below the line that adds them.
    Audio::Install(world, settings.headless);
    InstallAnimModule(world);
    RenderSettings render;
    render.headless = settings.headless;
    render.vsync = settings.vsync;
    render.fillUnseenFrames = settings.fillUnseenFrames;
    render.sortingLayersFile = settings.assetsDir / "Settings" / "SortingLayers.json";
    world.AddService<RenderService>(world, render);
    InstallParticleModule(world);
    world.AddService<UiSystem>(world);
    world.AddService<MainThreadQueue>(world);
    // Drawn over the UI, so installed after it.
    world.AddService<Advertising>(std::make_unique<DesktopAds>(world, settings.ads));
}

}  // namespace platform
