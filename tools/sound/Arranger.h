#pragma once

#include <optional>
#include <string>
#include <vector>

#include "InstrumentPlayer.h"
#include "Song.h"

namespace soundgen {

// The notes of one part of a song, in seconds from the start of the song.
struct PartNotes {
    const Part* part = nullptr;
    std::vector<NoteEvent> notes;
};

struct Arrangement {
    std::vector<PartNotes> parts;
    double seconds = 0;  // from the first beat to the end of the last chord's ring
};

// Turns a song's sections, form and parts into notes: melodies as written, accompaniment from the
// chords through each part's pattern, with small seeded variations of timing and loudness so that
// the machine sounds played. The song's last chord is struck once and left to ring.
class Arranger {
  public:
    static std::optional<Arrangement> Arrange(const Song& song, std::string& error);
    static constexpr double kLeadInSeconds = 0.05;
};

}  // namespace soundgen
