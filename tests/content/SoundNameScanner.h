#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content_tests {

// A sound name written literally in a source or content file.
struct NameUse {
    std::filesystem::path file;
    int line = 0;
    std::string name;
    bool prefix = false;  // the literal is followed by "+": the start of a name built at run time
};

// Finds the sound names that code passes literally to the sound service
// (`AudioController::Play("btn_1")`, `AudioController::StopSound(...)`,
// `AudioController::IsSoundPlaying(...)`, `AudioController::Play("Coin_" + n)`), every music
// track name ("music_..."), which the music player keeps in a list before playing it, and the
// clip paths written into content ("Sounds/NonLanguage/whopSound"), in every .h, .cpp and .json
// file under `root`, leaving out the folders named in `skip` (relative to `root`).
std::vector<NameUse> ScanSoundNames(const std::filesystem::path& root,
                                    const std::vector<std::string>& skip = {});

}  // namespace content_tests
