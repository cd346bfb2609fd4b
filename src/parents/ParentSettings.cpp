/*
 * Passes each setting straight through to the preference store, the audio controller or the
 * translator, so no copy held here can go stale. The rest is the progress reset: the settings are
 * lifted out of the store, the store is emptied, they are put back and saved, and then the saved
 * folders are removed. A marker file stands for as long as that work is unfinished. ResetProgress
 * and FinishCutReset share the same steps, so those steps have to bear being run twice.
 */
#include "parents/ParentSettings.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

#include "audio_text/AudioController.h"
#include "audio_text/LanguageReload.h"
#include "audio_text/TextTranslator.h"
#include "flow/Scenes.h"
#include "platform/core/World.h"
#include "platform/storage/DurableFile.h"
#include "platform/storage/PersistentDataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "wardrobe/Character.h"

namespace game {
namespace {

using platform::World;

// Looked up at each call through the current world, which is not checked for null: a world must be
// current before any setting is read.
platform::PreferenceStore& Prefs() {
    return World::Current()->GetService<platform::PreferenceStore>();
}

// A stored setting that survives a reset of progress, with its value.
struct KeptSetting {
    // Borrowed, not owned: it points at the key constants of ParentSettings and AudioController.
    const char* key;
    // Empty when the key was not stored.
    std::optional<std::variant<int, float, std::string>> value;
};

// Must run before the store is emptied. A key that is absent is noted as absent, not as its
// default, so a language nobody chose is still unchosen after the reset. A new setting that has to
// survive a reset needs its key in this list, under the type it is stored with.
std::vector<KeptSetting> TakeSettings() {
    const platform::PreferenceStore& prefs = Prefs();
    std::vector<KeptSetting> kept;
    for (const char* key : {ParentSettings::kCalmModeKey, ParentSettings::kAskBeforeVideoKey})
        kept.push_back({key, prefs.HasKey(key) ? std::optional{prefs.GetInt(key)} : std::nullopt});
    for (const char* key : {AudioController::kSoundVolumeKey, AudioController::kMusicVolumeKey})
        kept.push_back({key, prefs.HasKey(key) ? std::optional{prefs.GetFloat(key, 1.0f)} : std::nullopt});
    kept.push_back(
        {ParentSettings::kLanguageKey, prefs.HasKey(ParentSettings::kLanguageKey)
                                           ? std::optional{prefs.GetString(ParentSettings::kLanguageKey)}
                                           : std::nullopt});
    return kept;
}

void PutBack(const std::vector<KeptSetting>& kept) {
    platform::PreferenceStore& prefs = Prefs();
    for (const KeptSetting& s : kept) {
        if (!s.value) continue;
        // The lambda is compiled once for each type, and only the matching setter is kept, so a
        // float volume goes back as a float and is never turned into an int.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>) prefs.SetInt(s.key, v);
                if constexpr (std::is_same_v<T, float>) prefs.SetFloat(s.key, v);
                if constexpr (std::is_same_v<T, std::string>) prefs.SetString(s.key, v);
            },
            *s.value);
    }
}

// Removes a file or folder of saved progress; a failure is one error line and the rest goes on.
bool RemoveSaved(const std::filesystem::path& path) {
    // With an error code the removal reports instead of throwing. A path that does not exist is no
    // error, so a second run over folders already gone still succeeds.
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        World::Current()->log().Error("The saved progress " + path.string() +
                                      " could not be removed: " + error.message());
    return !error;
}

std::filesystem::path DataFolder() {
    return World::Current()->GetService<platform::PersistentDataFolder>().path();
}

// The reset itself, from the store to the files; true when every part of it is done. The store
// is written at once, not at the end of the frame, so that the marker never goes before it.
bool Forget() {
    const std::vector<KeptSetting> kept = TakeSettings();
    Prefs().DeleteAll();
    PutBack(kept);
    bool done = Prefs().Save();
    const std::filesystem::path data = DataFolder();
    // The removal stands left of && on purpose: with done first, one earlier failure would skip it
    // and leave the files behind.
    done = RemoveSaved(data / Character::kOutfitFolder) && done;
    for (const auto& scene : EnumMembers(Scenes{})) {
        // Each scene name except Map is tried as a folder name; one that has no folder counts as
        // done.
        if (scene.value != Scenes::Map) done = RemoveSaved(data / std::string(scene.name)) && done;
    }
    return done;
}

// Removes the marker once the reset is whole; a reset with a part left keeps it for the next start.
void ClearMarker(bool done) {
    if (!done) return;
    std::error_code error;
    std::filesystem::remove(DataFolder() / ParentSettings::kResetMarker, error);
}

}  // namespace

// A key that was never stored reads as 0, so every flag starts off.
bool ParentSettings::Flag(const char* key) {
    return Prefs().GetInt(key, 0) != 0;
}

void ParentSettings::SetFlag(const char* key, bool on) {
    Prefs().SetInt(key, on ? 1 : 0);
}

bool ParentSettings::CalmMode() {
    return Flag(kCalmModeKey);
}

void ParentSettings::SetCalmMode(bool on) {
    SetFlag(kCalmModeKey, on);
}

bool ParentSettings::AskBeforeVideo() {
    return Flag(kAskBeforeVideoKey);
}

void ParentSettings::SetAskBeforeVideo(bool on) {
    SetFlag(kAskBeforeVideoKey, on);
}

float ParentSettings::SoundVolume() {
    return AudioController::GroupVolume(StreamGroup::FX);
}

float ParentSettings::MusicVolume() {
    return AudioController::GroupVolume(StreamGroup::MUSIC);
}

void ParentSettings::SetSoundVolume(float volume) {
    AudioController::SetGroupVolume(StreamGroup::FX, volume);
}

void ParentSettings::SetMusicVolume(float volume) {
    AudioController::SetGroupVolume(StreamGroup::MUSIC, volume);
}

std::string ParentSettings::Language() {
    return TextTranslator::GetCurrentLanguage();
}

void ParentSettings::SetLanguage(std::string_view language) {
    // The match is exact, capitals included: "Spanish" passes, "spanish" is refused and the stored
    // choice stays untouched.
    if (std::find(kLanguages.begin(), kLanguages.end(), language) == kLanguages.end()) {
        World::Current()->log().Error("The language \"" + std::string(language) +
                                      "\" is not one the game has; the language stays " + Language());
        return;
    }
    Prefs().SetString(kLanguageKey, language);
    LanguageReload::MarkActiveScene();
}

void ParentSettings::ResetProgress() {
    const std::filesystem::path marker = DataFolder() / kResetMarker;
    // Replace answers with the reason of a failure, empty when it worked. Nothing has been deleted
    // at this point, so giving up here leaves the progress whole.
    if (const std::string why = platform::DurableFile::Replace(marker, "reset\n"); !why.empty()) {
        World::Current()->log().Error("The progress was not reset: " + marker.string() +
                                      " cannot be written (" + why + ")");
        return;
    }
    ClearMarker(Forget());
    World::Current()->log().Info("The progress was reset; the settings stay");
}

void ParentSettings::FinishCutReset() {
    std::error_code error;
    // An error while looking also reads as no marker, so nothing is deleted on doubt.
    if (!std::filesystem::exists(DataFolder() / kResetMarker, error)) return;
    // The marker does not say how far the earlier run got, so the work starts again from its first
    // step.
    ClearMarker(Forget());
    World::Current()->log().Info("A reset of the progress was cut short; it is finished now");
}

}  // namespace game
