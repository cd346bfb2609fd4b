/*
 * Fills the gallery from the pictures folder each time it is shown and puts one picture at a time
 * into the frame. ReadFolder builds the sorted list, Leaf moves the index within it, and
 * ShowPicture decodes the current file and drops those that fail. The list and index stay as they
 * are between shows, so leafing never looks at the folder again.
 */
#include "ui/PanelGallery.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "creative/OutfitPhoto.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PersistentDataFolder.h"
#include "platform/ui/UiButton.h"

namespace game {

void PanelGallery::Awake() {
    PanelUIBase::Awake();
    instance = this;
    const struct {
        const char* name;
        void (PanelGallery::*leaf)();
    } buttons[] = {{"ButtonNext", &PanelGallery::Next}, {"ButtonBack", &PanelGallery::Back}};
    // The walk includes inactive objects because the base Awake has just deactivated the window,
    // and buttons inside it would otherwise be missed.
    sceneObject().VisitTree(true, [&](platform::SceneObject& o) {
        for (const auto& b : buttons) {
            if (o.name() != b.name) continue;
            if (auto* button = o.GetComponent<platform::UiButton>())
                SubscribeForLife(button->onClick, this, b.leaf);
        }
        return true;
    });
}

void PanelGallery::ShowHide(bool _show) {
    if (_show) {
        // The list and picture are ready before the base activates the window, so it does not come
        // up with the previous picture.
        ReadFolder();
        shown_ = 0;
        ShowPicture();
    }
    PanelUIBase::ShowHide(_show);
}

void PanelGallery::ReadFolder() {
    pictures_.clear();
    const auto folder =
        world().GetService<platform::PersistentDataFolder>().path() / OutfitPhoto::kPicturesFolder;
    // With the error code, a folder that is missing or cannot be opened gives an empty loop
    // instead of an exception, and the gallery shows "0 / 0".
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".png") continue;
        if (const std::string why = platform::ImageFile::CheckPng(entry.path()); !why.empty()) {
            ReportLeftOut(entry.path(), why);
        } else {
            pictures_.push_back(entry.path());
        }
    }
    // Names begin with the date, so the newest sort last; the gallery shows it first.
    std::sort(pictures_.rbegin(), pictures_.rend());
}

void PanelGallery::ReportLeftOut(const std::filesystem::path& picture, const std::string& why) {
    world().log().Error("The picture " + picture.filename().string() + " is left out of the gallery: " + why);
}

void PanelGallery::Leaf(int step) {
    const int n = static_cast<int>(pictures_.size());
    if (n == 0) return;
    // The second remainder handles negative steps: with 5 pictures, Back from 0 gives -1, then 4;
    // Next from 4 gives 0.
    shown_ = ((shown_ + step) % n + n) % n;
    ShowPicture();
}

void PanelGallery::ShowPicture() {
    // A picture whose header was fine may still be damaged further on: it goes, and the next shows.
    std::shared_ptr<platform::Sprite> sprite;
    while (!sprite && !pictures_.empty()) {
        // Erasing the last entry leaves the index one past the end: index 4 of 5 becomes 3 of 4.
        // After any other erasure the next picture has already moved into the same index.
        shown_ = std::min(shown_, static_cast<int>(pictures_.size()) - 1);
        const auto index = static_cast<std::size_t>(shown_);
        std::string why;
        platform::Image picture = platform::ImageFile::ReadPng(pictures_[index], why);
        if (why.empty())
            sprite = platform::Sprite::FromPixels(pictures_[index].stem().string(),
                                                  picture.FittedInto(kShownSide));
        if (sprite) break;
        ReportLeftOut(pictures_[index], why.empty() ? "it cannot be shown" : why);
        pictures_.erase(pictures_.begin() + shown_);
    }
    // Taken after the loop, so the total counts no picture that was just dropped.
    const bool any = !pictures_.empty();
    if (platform::UiText* text = count.Get())
        text->text = any ? std::to_string(shown_ + 1) + " / " + std::to_string(pictures_.size()) : "0 / 0";
    platform::UiImage* frame = photo.Get();
    if (frame == nullptr) return;
    frame->sprite = sprite;
    frame->sceneObject().SetActive(sprite != nullptr);
}

}  // namespace game
