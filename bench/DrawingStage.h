#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/RenderService.h"
#include "platform/storage/Resources.h"

namespace bench {

// A world that draws into a 1280 x 720 window without vsync (or offscreen), with a main camera
// at `cameraAt` that shows `pixelsPerUnit` pixels to a world unit: what the drawing scenarios
// build their scenes in.
struct DrawingStage {
    platform::World world;
    platform::RenderService* render = nullptr;
    platform::Camera* camera = nullptr;

    DrawingStage(bool headless, bool packAtlases, const std::string& title, float pixelsPerUnit,
                 platform::Vector3 cameraAt = {0, 0, -10}, bool directGl = true)
        : world(Settings()) {
        const std::filesystem::path assets(DRESSUP_ASSETS_DIR);
        world.AddService<platform::Resources>(world, assets / "Resources");
        platform::RenderSettings rs;
        rs.headless = headless;
        rs.vsync = false;  // how fast frames can be made, not the display's rate
        rs.fitWindowToDisplay = false;
        rs.packAtlases = packAtlases;
        rs.directGl = directGl;
        rs.windowTitle = title;
        rs.sortingLayersFile = assets / "Settings" / "SortingLayers.json";
        render = &world.AddService<platform::RenderService>(world, rs);
        platform::SceneObject& cam = world.CreateObject("Main Camera");
        cam.SetTag(platform::Camera::kMainCameraTag);
        cam.transform().SetPosition(cameraAt);
        camera = &cam.AddComponent<platform::Camera>();
        camera->orthographicSize = 720.0f / 2.0f / pixelsPerUnit;
    }

    static platform::WorldSettings Settings() {
        platform::WorldSettings s;
        s.seedFromClock = false;
        s.seed = 12345;
        s.fixedDeltaTime = 1.0f / 60.0f;
        s.screen = {1280, 720, 96};
        return s;
    }
};

}  // namespace bench
