#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// The instruments the music is played on, all synthesised (see InstrumentPlayer.cpp).
enum class Instrument {
    Celesta,
    Glockenspiel,
    Harp,
    Guitar,
    Ukulele,
    Marimba,
    ElectricPiano,
    Flute,
    Whistle,
    Strings,
    Bass,
    Kick,
    Shaker,
    WoodBlock,
    Rim,
    TriangleBell,
    RainDrop,
};

// How a part turns a section into notes.
enum class Pattern {
    Melody,    // the section's melody as written
    Counter,   // the section's second melody
    Arpeggio,  // the chord's notes one after another, up and down, one per rhythm step
    Block,     // the whole chord struck on every 'x' of the rhythm
    Strum,     // like Block, with the strings struck a few milliseconds apart
    Pad,       // the chord held for as long as it lasts
    BassLine,  // chord roots and fifths on the rhythm: R root, 5 fifth, 8 octave, 3 third
    Drum,      // one hit on every 'x' (loud) or 'o' (soft) of the rhythm
    Drops,     // sparse random notes of the chord and the scale, high up, like raindrops
};

// One voice of the arrangement.
struct Part {
    std::string name;
    Instrument instrument = Instrument::Harp;
    Pattern pattern = Pattern::Melody;
    double levelDb = 0;    // loudness in the mix (RMS where it plays), relative to the tune at 0
    double pan = 0;        // -1 left ... 1 right
    double reverb = 0.2;   // share sent to the room
    int octave = 4;        // where chord voicings and bass lines sit (C of that octave and up)
    double step = 0.5;     // beats per rhythm character
    std::string rhythm{};  // one bar of the rhythm (Arpeggio, Block, Strum, BassLine, Drum)
    int transpose = 0;     // semitones added to written melodies
    std::vector<std::string> sections{};  // the sections it plays in; empty: all of them
};

// A stretch of music: a chord progression and the melodies over it.
struct Section {
    std::string name;
    std::string chords;
    std::string melody;
    std::string counter;
};

struct Song {
    std::string name;
    double bpm = 100;
    int beatsPerBar = 4;
    double swing = 0.5;      // where the second eighth of a beat falls (0.5 is straight)
    std::vector<int> scale;  // pitch classes of the key, for the Drops pattern
    std::vector<Section> sections;
    std::vector<std::string> form;  // section names in playing order
    std::vector<Part> parts;
    double tailSeconds = 3;  // the last chord rings this long before the end
    std::uint64_t seed = 1;  // for the small timing and loudness variations
};

}  // namespace soundgen
