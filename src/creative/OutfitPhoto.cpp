/*
 * Captures the character and the listed objects through the main camera at screen size, writes the
 * image as a PNG and offers the file for sharing. Take does all this in one call, while the flash
 * fades over later frames as a coroutine. Awake hides the flash image until then.
 */
#include "creative/OutfitPhoto.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

#include "audio_text/AudioController.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/device/FileSharing.h"
#include "platform/render/ImageFile.h"
#include "platform/render/RenderService.h"
#include "platform/storage/PersistentDataFolder.h"
#include "util/SafeFileName.h"
#include "wardrobe/Character.h"

namespace game {

void OutfitPhoto::Awake() {
    instance = this;
    if (platform::UiImage* white = flash.Get()) white->sceneObject().SetActive(false);
}

std::filesystem::path OutfitPhoto::picturesFolder() const {
    return world().GetService<platform::PersistentDataFolder>().path() / kPicturesFolder;
}

std::filesystem::path OutfitPhoto::NewFileName() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // The date takes 19 characters and the terminating null, well within the buffer.
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d_%H-%M-%S", &local);
    const std::string who = SafeFileName::Of(character ? character->name() : std::string());
    const std::filesystem::path folder = picturesFolder();
    std::filesystem::path file = folder / fmt::format("{}_{}.png", date, who);
    // Pictures of one character within the same second get different names: the second ends in
    // "_2", the third in "_3".
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / fmt::format("{}_{}_{}.png", date, who, n);
    return file;
}

std::filesystem::path OutfitPhoto::Take() {
    // Sound and flash start before the checks, so a failed picture still gives both.
    AudioController::Play(std::string(kShutterSound)).Group(StreamGroup::FX).Start();
    StartCoroutine(Flash());
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr || !character) {
        world().log().Error("The picture was not taken: the scene has no camera or no character");
        return {};
    }
    std::vector<const platform::Transform*> shown{&character->transform()};
    for (const auto& o : list_InPicture) {
        if (o) shown.push_back(&o->transform());
    }
    const platform::Screen& screen = world().screen();
    const platform::Image picture = world().GetService<platform::RenderService>().CaptureObjects(
        *camera, shown, screen.width, screen.height);
    std::filesystem::path file = NewFileName();
    // An empty string from SavePng means success; otherwise it holds the reason.
    if (const std::string why = platform::ImageFile::SavePng(picture, file); !why.empty()) {
        world().log().Error("The picture could not be saved in " + picturesFolder().string() + ": " + why);
        return {};
    }
    world().log().Info("Picture saved: " + file.filename().string());
    platform::FileSharing::Offer(file);
    return file;
}

platform::Routine OutfitPhoto::Flash() {
    platform::UiImage* white = flash.Get();
    if (white == nullptr) co_return;
    white->sceneObject().SetActive(true);
    const double start = world().time().time();
    for (;;) {
        // Opacity falls linearly from 0.9: after 0.175 of the 0.35 seconds t is 0.5 and alpha
        // 0.45.
        const float t = static_cast<float>(world().time().time() - start) / kFlashSeconds;
        // The image is tested again after each wait, as it may be gone by the next frame.
        if (t >= 1.0f || !flash) break;
        flash->color.a = 0.9f * (1.0f - t);
        co_await platform::WaitForFrame{};
    }
    if (flash) flash->sceneObject().SetActive(false);
}

}  // namespace game
