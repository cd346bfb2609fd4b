#include "platform/app/Modules.h"

#include "platform/anim/AnimModule.h"
#include "platform/audio/Audio.h"
#include "platform/core/World.h"
#include "platform/storage/Resources.h"

namespace platform {

void InstallModules(World& world, const ModuleSettings& settings) {
    world.AddService<Resources>(world, settings.assetsDir / "Resources");
    Audio::Install(world, settings.headless);
    InstallAnimModule(world);
}

}  // namespace platform
