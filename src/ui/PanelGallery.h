#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PanelUIBase.h"

namespace game {

// The gallery: a modal window that shows the pictures of the data folder's "Pictures", one at a
// time in its frame ("Photo"), the newest first, with "ButtonNext" and "ButtonBack" to leaf
// through them and the place of the one shown ("TextCount", "2 / 5"). It reads the folder each
// time it opens. Only PNG files that the game could have written are shown: a file that is no PNG
// whatever its name says, a picture larger than ImageFile::kLargestSide a side (told by its
// header, before anything is decoded) or a damaged one is left out with one error line, and the
// gallery shows the rest. A picture is shown through a copy of at most kShownSide pixels a side,
// so that a large one costs its frame no more than a small one.
class PanelGallery : public platform::ComponentClass<PanelGallery, PanelUIBase> {
  public:
    static inline platform::Ref<PanelGallery> instance;
    static constexpr int kShownSide = 960;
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
    // The line that says why a picture is left out.
    void ReportLeftOut(const std::filesystem::path& picture, const std::string& why);
    void Next() { Leaf(1); }
    void Back() { Leaf(-1); }

    std::vector<std::filesystem::path> pictures_;
    int shown_ = 0;
};

}  // namespace game
