#pragma once

#include <filesystem>
#include <vector>

#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PanelUIBase.h"

namespace game {

// The gallery: a modal window that shows the pictures of the data folder's "Pictures", one at a
// time in its frame ("Photo"), the newest first, with "ButtonNext" and "ButtonBack" to leaf
// through them and the place of the one shown ("TextCount", "2 / 5"). It reads the folder each
// time it opens; a picture that cannot be read leaves the frame empty.
class PanelGallery : public platform::ComponentClass<PanelGallery, PanelUIBase> {
  public:
    static inline platform::Ref<PanelGallery> instance;
    platform::Ref<platform::UiImage> photo;
    platform::Ref<platform::UiText> count;

    static void DeclareFields(platform::Fields<PanelGallery>& f) {
        f.Add("photo", &PanelGallery::photo);
        f.Add("count", &PanelGallery::count);
    }

    void Awake() override;
    void ShowHide(bool _show) override;
    // Moves by `step` pictures, round the ends.
    void Leaf(int step);
    const std::vector<std::filesystem::path>& pictures() const { return pictures_; }
    int shown() const { return shown_; }

  private:
    void ReadFolder();
    void ShowPicture();
    void Next() { Leaf(1); }
    void Back() { Leaf(-1); }

    std::vector<std::filesystem::path> pictures_;
    int shown_ = 0;
};

}  // namespace game
