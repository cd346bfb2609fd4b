/*
 * Builds the game's three songs as plain data: chord and melody text, a playing order and a list
 * of parts, one function per song. Nothing is parsed or checked here, so a mistyped bar shows up
 * only when the text is read, by the bar rule in Score.h. Sections are tied to the rest by name:
 * `form` puts them in order, and each part's `sections` list picks where it plays. Fields a part
 * row leaves out keep their defaults from Song.h, so a row without a pattern plays the melody and
 * one without sections plays throughout. AllSongs gathers the results for main.cpp.
 */
#include "SongTable.h"

#include <string>

#include "audio_text/SoundNames.h"

namespace soundgen {
namespace {

using I = Instrument;
using P = Pattern;

// A castle waltz in F major: celesta and flute over rippling harp, soft strings and a light bass.
Song Fantasyland() {
    // Kept in a variable because sections A and A2 share it. It holds 16 bars of 3 beats, and the
    // melody below must have as many. The compiler joins neighbouring literals with nothing
    // between them, so the space or bar line at the end of each piece has to stay.
    const std::string aChords =
        "F:3 | F:3 | Dm:3 | Dm:3 | Bb:3 | C:3 | F:3 | C7:3 | F:3 | F:3 | Dm:3 | Dm:3 | Bb:3 | C7:3 | F:3 | "
        "F:3";
    // The last bar, a rest and then A5 C6, is a pickup: it climbs to the D6 that opens both B and
    // the outro, the two sections that follow this tune.
    const std::string aMelody =
        "A4:2 C5:1 | F5:3 | D5:1 E5:1 F5:1 | A5:3 | F5:2 D5:1 | E5:2 G5:1 | A5:1 G5:1 F5:1 | E5:2 C5:1 | "
        "A4:2 C5:1 | F5:2 A5:1 | A5:1 G5:1 F5:1 | D5:3 | D5:1 F5:1 Bb5:1 | Bb5:1 G5:1 E5:1 | F5:3 | r:1 A5:1 "
        "C6:1";
    Song s;
    // The name is taken by position in kMusicTracks, and main.cpp uses it as the file name and for
    // --only. Reordering that table would put this waltz under another track's name.
    s.name = std::string(game::sound_names::kMusicTracks[0]);
    s.bpm = 112;
    s.beatsPerBar = 3;
    // Counting semitones from C = 0, these are F, G, A, C and D: the F major scale without Bb and
    // E.
    s.scale = {5, 7, 9, 0, 2};
    s.seed = 1001;
    // A and A2 have the same text but different names, so that parts can tell them apart: the
    // celesta leads in A, while in A2 the flute takes the tune and a second celesta doubles it an
    // octave up.
    s.sections = {
        {"intro", "F:3 | Bb:3 | F:3 | C7:3",
         "C6:1 A5:1 F5:1 | D6:1 Bb5:1 F5:1 | C6:1 A5:1 F5:1 | E5:1 G5:1 C5:1", ""},
        {"A", aChords, aMelody, ""},
        {"B",
         "Bb:3 | C:3 | Am:3 | Dm:3 | Gm:3 | C:3 | F:3 | F:3 | Bb:3 | C:3 | Am:3 | Dm:3 | Gm:3 | C7:3 | F:3 | "
         "C7:3",
         "D6:2 C6:1 | C6:1 G5:1 E5:1 | E5:1 A5:1 C6:1 | D6:2 A5:1 | Bb5:1 A5:1 G5:1 | G5:1 E5:1 C5:1 | "
         "F5:1 A5:1 C6:1 | A5:3 | D6:1 C6:1 Bb5:1 | C6:2 G5:1 | A5:1 C6:1 E6:1 | D6:1 C6:1 A5:1 | "
         "Bb5:2 D5:1 | E5:1 G5:1 Bb5:1 | A5:3 | G5:2 C5:1",
         ""},
        {"A2", aChords, aMelody, ""},
        {"outro", "Bb:3 | C7:3 | F:3 | F:3", "D6:2 C6:1 | Bb5:1 G5:1 E5:1 | F5:1 A5:1 C6:1 | F6:3", ""},
    };
    // 4 + 16 + 16 + 16 + 4 = 56 bars, or 168 beats, which last 90 seconds at 112 bpm before the
    // tail. In the parts below, a rhythm covers its character count times `step` beats: the harp's
    // 6 x 0.5 fills one bar, the bass's 6 x 1 spans two, and the triangle's 4 x 3 spans four, with
    // a single stroke at the start.
    s.form = {"intro", "A", "B", "A2", "outro"};
    // One row per part; the rows are easier to compare kept on one line each.
    // clang-format off
    s.parts = {
        {.name = "glockenspiel", .instrument = I::Glockenspiel, .levelDb = -2, .pan = 0.15, .reverb = 0.4, .sections = {"intro"}},
        {.name = "celesta", .instrument = I::Celesta, .pan = 0.1, .reverb = 0.3, .sections = {"A", "outro"}},
        {.name = "flute", .instrument = I::Flute, .pan = -0.1, .reverb = 0.35, .sections = {"B", "A2"}},
        {.name = "celesta high", .instrument = I::Celesta, .levelDb = -8, .pan = 0.25, .reverb = 0.4, .transpose = 12, .sections = {"A2"}},
        {.name = "harp", .instrument = I::Harp, .pattern = P::Arpeggio, .levelDb = -6, .pan = -0.3, .reverb = 0.35, .octave = 4, .step = 0.5, .rhythm = "xxxxxx"},
        {.name = "strings", .instrument = I::Strings, .pattern = P::Pad, .levelDb = -11, .pan = 0.2, .reverb = 0.5, .octave = 4, .sections = {"A", "B", "A2", "outro"}},
        {.name = "bass", .instrument = I::Bass, .pattern = P::BassLine, .levelDb = -6, .reverb = 0.15, .octave = 2, .step = 1, .rhythm = "R--5--"},
        {.name = "triangle", .instrument = I::TriangleBell, .pattern = P::Drum, .levelDb = -19, .pan = 0.4, .reverb = 0.4, .step = 3, .rhythm = "x...", .sections = {"A", "B", "A2", "outro"}},
        {.name = "shaker", .instrument = I::Shaker, .pattern = P::Drum, .levelDb = -22, .pan = -0.4, .reverb = 0.2, .step = 1, .rhythm = ".oo", .sections = {"B", "A2"}},
    };
    // clang-format on
    return s;
}

// A walk in a sunny wood in G major: marimba and flute, a picked guitar, a bouncing bass, wood
// blocks and a shaker.
Song RainbowForest() {
    // Eight bars of 4 beats. The seventh is split between two chords, 2 + 2, and still adds up to
    // a full bar.
    const std::string aChords = "G:4 | D:4 | Em:4 | C:4 | G:4 | D:4 | C:2 D:2 | G:4";
    // Shared by A and A2. Changing its number of bars means changing the chords above and the
    // counter melody in A2 as well, since all three run side by side.
    const std::string aMelody =
        "B4:1 D5:1 G5:1.5 F#5:0.5 | A5:2 F#5:1 D5:1 | E5:1 G5:1 B5:1.5 A5:0.5 | G5:3 E5:1 | "
        "D5:1 G5:1 B5:1.5 A5:0.5 | A5:1 F#5:1 D5:2 | E5:1 G5:1 F#5:1 A5:1 | G5:4";
    Song s;
    s.name = std::string(game::sound_names::kMusicTracks[1]);
    s.bpm = 96;
    s.beatsPerBar = 4;
    // G, A, B, D and E: the G major scale without C and F#.
    s.scale = {7, 9, 11, 2, 4};
    s.seed = 2002;
    // Silence has to be written out, as each bar must reach 4 beats: the intro's first bar is 2 of
    // rest, 0.25 + 0.25 + 0.5 of notes and 1 of rest, and its second is a rest of 4. The outro
    // repeats the last two bars of A, chords and tune alike.
    s.sections = {
        {"intro", "G:4 | C:4 | G:4 | D:4",
         "r:2 D6:0.25 B5:0.25 D6:0.5 r:1 | r:4 | r:2 B5:0.25 D6:0.25 G6:0.5 r:1 | r:1 D6:0.25 B5:0.25 A5:0.5 "
         "F#5:2",
         ""},
        {"A", aChords, aMelody, ""},
        {"B", "C:4 | G:4 | Am:4 | D:4 | C:4 | G:4 | Am:2 D:2 | G:4",
         "E5:1.5 G5:0.5 C6:2 | B5:1 A5:1 G5:1 D5:1 | C5:1 E5:1 A5:1.5 G5:0.5 | F#5:3 r:1 | "
         "E5:1 G5:1 C6:1 E6:1 | D6:1.5 B5:0.5 G5:2 | A5:1 C6:1 A5:1 F#5:1 | G5:3 r:1",
         ""},
        {"C", "Em:4 | C:4 | G:4 | D:4 | Em:4 | C:4 | Am:4 | D7:4",
         "B5:3 G5:1 | E5:2 G5:2 | D5:2 B4:1 D5:1 | F#5:2 A5:2 | G5:3 E5:1 | E5:1 G5:1 C6:2 | C6:2 A5:2 | "
         "A5:2 F#5:1 D5:1",
         ""},
        // The last time through, a flute sings a slower line above the tune.
        {"A2", aChords, aMelody,
         "r:2 D6:2 | D6:2 A5:2 | B5:2 G5:2 | C6:2 E6:2 | D6:4 | A5:2 F#5:2 | G5:2 A5:2 | B5:4"},
        {"outro", "C:2 D:2 | G:4", "E5:1 G5:1 F#5:1 A5:1 | G5:4", ""},
    };
    // 4 + 8 + 8 + 8 + 8 + 2 = 38 bars, or 152 beats, which last 95 seconds at 96 bpm before the
    // tail. Marimba and flute split the sections between them, so one of the two has the tune at
    // any time. The counter part is limited to A2, the one section with a second melody. Kick and
    // wood block interlock: the first hits beats 1 and 3, the second 2 and 4.
    s.form = {"intro", "A", "B", "C", "A2", "outro"};
    // One row per part; the rows are easier to compare kept on one line each.
    // clang-format off
    s.parts = {
        {.name = "marimba", .instrument = I::Marimba, .pan = 0.1, .reverb = 0.25, .sections = {"A", "B", "A2", "outro"}},
        {.name = "flute", .instrument = I::Flute, .pan = -0.1, .reverb = 0.35, .sections = {"intro", "C"}},
        {.name = "flute counter", .instrument = I::Flute, .pattern = P::Counter, .levelDb = -5, .pan = -0.25, .reverb = 0.4, .sections = {"A2"}},
        {.name = "guitar", .instrument = I::Guitar, .pattern = P::Arpeggio, .levelDb = -6, .pan = -0.35, .reverb = 0.25, .octave = 3, .step = 0.5, .rhythm = "xxxxxxxx"},
        {.name = "strings", .instrument = I::Strings, .pattern = P::Pad, .levelDb = -11, .pan = 0.25, .reverb = 0.5, .octave = 4, .sections = {"B", "C", "A2"}},
        {.name = "bass", .instrument = I::Bass, .pattern = P::BassLine, .levelDb = -6, .reverb = 0.1, .octave = 2, .step = 0.5, .rhythm = "R---5---R---5-8-"},
        {.name = "kick", .instrument = I::Kick, .pattern = P::Drum, .levelDb = -11, .reverb = 0.05, .step = 1, .rhythm = "x.o.", .sections = {"A", "B", "A2", "outro"}},
        {.name = "shaker", .instrument = I::Shaker, .pattern = P::Drum, .levelDb = -22, .pan = 0.4, .reverb = 0.15, .step = 0.5, .rhythm = "oxoxoxox", .sections = {"A", "B", "C", "A2"}},
        {.name = "wood block", .instrument = I::WoodBlock, .pattern = P::Drum, .levelDb = -17, .pan = -0.45, .reverb = 0.2, .step = 1, .rhythm = ".o.x", .sections = {"A", "B", "A2"}},
    };
    // clang-format on
    return s;
}

// A light summer rain in C major with a swing: a whistled tune, electric piano, ukulele, raindrops
// pattering left and right, a soft kick and rim.
Song SummerShower() {
    // Eight bars, used by both A and A2; the seventh is shared by Dm7 and G7, which lead home to
    // C.
    const std::string aChords = "Fmaj7:4 | Em7:4 | Dm7:4 | Cmaj7:4 | Fmaj7:4 | Em7:4 | Dm7:2 G7:2 | C:4";
    const std::string aMelody =
        "A5:1 C6:1 E6:1.5 D6:0.5 | D6:1 B5:1 G5:2 | F5:1 A5:1 C6:1.5 A5:0.5 | G5:2 E5:1 G5:1 | "
        "A5:1 C6:1 F6:1.5 E6:0.5 | D6:1 B5:1 G5:1 E5:1 | F5:1 A5:1 G5:1 B5:1 | C6:3 r:1";
    Song s;
    s.name = std::string(game::sound_names::kMusicTracks[2]);
    s.bpm = 100;
    s.beatsPerBar = 4;
    // Moves the second eighth from the middle of the beat to 0.6 of it. A beat lasts 0.6 seconds
    // at 100 bpm, so that note falls 0.36 seconds in, not 0.30.
    s.swing = 0.6;
    // C, D, E, G and A. The two raindrop parts use the Drops pattern, which draws on this list, so
    // a change here is heard in the rain.
    s.scale = {0, 2, 4, 7, 9};
    s.seed = 3003;
    // The intro has no tune, and neither of the two melody parts lists it: piano, bass and
    // raindrops open the song alone. In B, the F#5 lies outside C major on purpose, as it is the
    // third of the D7 under it.
    s.sections = {
        {"intro", "Fmaj7:4 | Em7:4 | Dm7:4 | G7:4", "", ""},
        {"A", aChords, aMelody, ""},
        {"B", "Am7:4 | Dm7:4 | G7:4 | Cmaj7:4 | Am7:4 | D7:4 | Dm7:2 G7:2 | C:4",
         "E5:1 G5:1 A5:1 C6:1 | D6:1.5 C6:0.5 A5:2 | B5:1 D6:1 F6:1 D6:1 | E6:3 r:1 | "
         "C6:1 A5:1 E5:1 G5:1 | F#5:1.5 A5:0.5 C6:2 | A5:1 F5:1 G5:1 F5:1 | E5:3 r:1",
         ""},
        {"C", "F:4 | G:4 | Em7:4 | Am7:4 | Dm7:4 | G:4 | Fmaj7:4 | G7:4",
         "C6:2 A5:2 | B5:2 D6:2 | G5:2 B5:1 E6:1 | C6:3 r:1 | A5:1 F5:1 D5:1 F5:1 | G5:2 B5:2 | "
         "A5:1 C6:1 E6:2 | D6:2 B5:1 G5:1",
         ""},
        {"A2", aChords, aMelody, ""},
        {"outro", "Fmaj7:2 G7:2 | C:4", "A5:1 C6:1 B5:1 D6:1 | C6:4", ""},
    };
    // 38 bars again, 152 beats, here 91.2 seconds at 100 bpm before the tail. The whistle hands
    // the tune to the electric piano for C and takes it back in A2. The raindrop rows have no
    // rhythm because their notes are random, and they differ only in name and pan.
    s.form = {"intro", "A", "B", "C", "A2", "outro"};
    // One row per part; the rows are easier to compare kept on one line each.
    // clang-format off
    s.parts = {
        {.name = "whistle", .instrument = I::Whistle, .pan = 0.05, .reverb = 0.3, .sections = {"A", "B", "A2", "outro"}},
        {.name = "piano lead", .instrument = I::ElectricPiano, .pan = 0.1, .reverb = 0.3, .sections = {"C"}},
        {.name = "piano", .instrument = I::ElectricPiano, .pattern = P::Block, .levelDb = -8, .pan = -0.25, .reverb = 0.25, .octave = 4, .step = 0.5, .rhythm = "x--x--x-"},
        {.name = "ukulele", .instrument = I::Ukulele, .pattern = P::Strum, .levelDb = -9, .pan = 0.3, .reverb = 0.2, .octave = 4, .step = 0.5, .rhythm = "x.xo.oxo", .sections = {"A", "B", "C", "A2", "outro"}},
        {.name = "strings", .instrument = I::Strings, .pattern = P::Pad, .levelDb = -11, .pan = -0.1, .reverb = 0.5, .octave = 4, .sections = {"B", "C"}},
        {.name = "bass", .instrument = I::Bass, .pattern = P::BassLine, .levelDb = -6, .reverb = 0.1, .octave = 2, .step = 0.5, .rhythm = "R--R5---R--R8-5-"},
        {.name = "kick", .instrument = I::Kick, .pattern = P::Drum, .levelDb = -11, .reverb = 0.05, .step = 0.5, .rhythm = "x..ox...", .sections = {"A", "B", "C", "A2", "outro"}},
        {.name = "rim", .instrument = I::Rim, .pattern = P::Drum, .levelDb = -17, .pan = -0.2, .reverb = 0.2, .step = 1, .rhythm = ".x.x", .sections = {"A", "B", "A2"}},
        {.name = "shaker", .instrument = I::Shaker, .pattern = P::Drum, .levelDb = -22, .pan = 0.35, .reverb = 0.15, .step = 0.5, .rhythm = "oxoxoxox", .sections = {"B", "C", "A2"}},
        {.name = "raindrops left", .instrument = I::RainDrop, .pattern = P::Drops, .levelDb = -13, .pan = -0.6, .reverb = 0.3, .octave = 5},
        {.name = "raindrops right", .instrument = I::RainDrop, .pattern = P::Drops, .levelDb = -13, .pan = 0.6, .reverb = 0.3, .octave = 5},
    };
    // clang-format on
    return s;
}

}  // namespace

// The order matters to main.cpp, which numbers the Ogg streams by position: a song added anywhere
// but at the end shifts the numbers of those after it.
std::vector<Song> AllSongs() {
    return {Fantasyland(), RainbowForest(), SummerShower()};
}

}  // namespace soundgen
