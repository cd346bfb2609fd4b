#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "audio_text/SoundNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiImage.h"
#include "wardrobe/Character.h"

namespace game {

// The camera of a dressing scene: a picture of the character in its outfit over its background,
// without the panels and buttons, with a flash and a shutter sound. Pictures are PNG files in the
// data folder's "Pictures", named by date and character ("2026-12-24_17-30-05_Character1.png").
// A picture that cannot be written (a full or read-only folder) gives one error line, and the
// game goes on.
class OutfitPhoto : public platform::ComponentClass<OutfitPhoto, platform::Behaviour> {
  public:
    static inline platform::Ref<OutfitPhoto> instance;
    platform::Ref<Character> character;
    // What the picture shows besides the character: the background.
    std::vector<platform::Ref<platform::SceneObject>> list_InPicture;
    // A white image over the whole screen, hidden but while it flashes.
    platform::Ref<platform::UiImage> flash;

    static void DeclareFields(platform::Fields<OutfitPhoto>& f) {
        f.Add("character", &OutfitPhoto::character);
        f.Add("list_InPicture", &OutfitPhoto::list_InPicture);
        f.Add("flash", &OutfitPhoto::flash);
    }

    static constexpr const char* kPicturesFolder = "Pictures";
    static constexpr std::string_view kShutterSound = sound_names::kShutter;
    static constexpr float kFlashSeconds = 0.35f;

    // The file written, or an empty path when none could be.
    std::filesystem::path Take();
    std::filesystem::path picturesFolder() const;

    void Awake() override;

  private:
    std::filesystem::path NewFileName() const;
    platform::Routine Flash();
};

}  // namespace game
