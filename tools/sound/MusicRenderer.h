#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Song.h"
#include "Sound.h"

namespace soundgen {

// The gain a part was given to reach its level in the mix.
struct PartLevel {
    std::string name;
    double gainDb;
};

struct MusicMix {
    Sound sound;
    std::vector<PartLevel> parts;
};

// Renders a song to stereo: every part on its instrument, brought to its level (the part's RMS
// where it plays, relative to the other parts: the mix is balanced by numbers), placed by its pan,
// sent into a shared room; then the whole is freed of DC, brought to the music loudness and faded
// so that it starts and ends on silence.
class MusicRenderer {
  public:
    static constexpr int kRate = 44100;
    static constexpr double kLoudnessDb = -20.0;  // mean loudness (LevelMeter) of every track
    static constexpr double kPeakCeilingDb = -1.5;

    static std::optional<MusicMix> Render(const Song& song, std::string& error);
};

}  // namespace soundgen
