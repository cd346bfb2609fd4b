#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// What a parent sets in the parents' corner, kept in the preference store beside the game's own
// keys: calm mode ("calmMode", levels without the timer), ask before a video ("askBeforeVideo",
// the parental gate before every rewarded advertisement; off unless a parent turns it on), the
// sound and music volumes (kept by the sound service) and the language ("languageManual", which
// the translator reads first). All operations are class-wide and read the store each time, so a
// change takes effect at once and a cleared store means the game's own behaviour.
class ParentSettings {
  public:
    static constexpr const char* kCalmModeKey = "calmMode";
    static constexpr const char* kAskBeforeVideoKey = "askBeforeVideo";
    static constexpr const char* kLanguageKey = "languageManual";
    // The languages a parent can choose, as the translator names them.
    static constexpr std::array<std::string_view, 4> kLanguages{"English", "Russian", "Spanish",
                                                                "Portuguese"};
    // Volume steps of the corner's buttons.
    static constexpr float kVolumeStep = 0.25f;

    static bool CalmMode();
    static void SetCalmMode(bool on);
    static bool AskBeforeVideo();
    static void SetAskBeforeVideo(bool on);

    static float SoundVolume();
    static float MusicVolume();
    static void SetSoundVolume(float volume);
    static void SetMusicVolume(float volume);

    // The language in use: the stored choice, else the device's.
    static std::string Language();
    // Stores the choice; the texts change with the next scene. A name that is not one of
    // kLanguages is refused with an error line.
    static void SetLanguage(std::string_view language);

    // Forgets the child's progress: the level, the coins, what was bought and every other stored
    // value of the game, the saved outfits ("Characters") and colourings (the dressing scenes'
    // folders). The settings above stay as they are. A marker in the data folder
    // (kResetMarker) is written first and removed last, so a reset cut short (the game killed or
    // the device off) can be finished by the next start.
    static void ResetProgress();
    // At start-up, before the first scene: finishes a reset that was cut short, when the marker
    // says there is one.
    static void FinishCutReset();

    static constexpr const char* kResetMarker = "progress-reset.pending";

  private:
    static bool Flag(const char* key);
    static void SetFlag(const char* key, bool on);
};

}  // namespace game
