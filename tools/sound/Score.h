#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

// A note of a melody, in beats from the start of its section.
struct ScoreNote {
    double beat = 0;
    double beats = 1;
    int midi = 60;
};

// A chord of a section's progression, in beats from the start of its section.
struct ScoreChord {
    double beat = 0;
    double beats = 4;
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // semitones above the root, the root (0) first
    int bass = 0;                // pitch class of the bass note (the root unless written "C/E")
};

// The text forms of melodies and chord progressions used by the songs:
//
//   melody: "E5:1 G5:0.5 A5:1.5 r:1 | C6:4"   pitch and octave (C4 is middle C) or "r" for a rest,
//                                               a colon, the length in beats; "|" marks a bar line
//   chords: "C:4 Am:2 G7/B:2 | Fmaj7:4"       root, quality, optional bass, a colon, the length
//
// Qualities: major (none), m, 7, maj7, m7, 6, m6, sus2, sus4, add9, dim. Every bar must add up to
// the song's beats per bar, so a mistyped length is found at once.
class Score {
  public:
    static std::optional<std::vector<ScoreNote>> ParseMelody(std::string_view text, int beatsPerBar,
                                                             std::string& error);
    static std::optional<std::vector<ScoreChord>> ParseChords(std::string_view text, int beatsPerBar,
                                                              std::string& error);
    // "C4" -> 60, "F#5" -> 78, "Bb3" -> 58; none for anything else.
    static std::optional<int> MidiOf(std::string_view pitch);
    static double Frequency(int midi);
};

}  // namespace soundgen
