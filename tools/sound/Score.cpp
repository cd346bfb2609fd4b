/*
 * Reads melodies and chord lines written as text into timed notes and chords, with times in beats.
 * Walk splits the text into tokens, keeps the running beat and checks the bars, and calls back for
 * each token's name; ParseMelody and ParseChords supply the callbacks that interpret it. Both
 * return nothing and set the error when a token or bar is wrong, dropping what was gathered so
 * far.
 */
#include "Score.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace soundgen {
namespace {

// A letter with an optional sharp or flat, as semitones above the C of its octave (-1 for Cb, 12 for B#).
std::optional<int> Semitones(std::string_view text, std::size_t& used) {
    static const std::map<char, int> kNatural = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                 {'G', 7}, {'A', 9}, {'B', 11}};
    if (text.empty() || !kNatural.contains(text[0])) return std::nullopt;
    int semitones = kNatural.at(text[0]);
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitones += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return semitones;
}

std::optional<int> PitchClass(std::string_view text, std::size_t& used) {
    const auto semitones = Semitones(text, used);
    if (!semitones) return std::nullopt;
    // Adding 12 first keeps the remainder from going negative: Cb is -1 and becomes 11, while B#
    // is 12 and becomes 0.
    return (*semitones + 12) % 12;
}

// Intervals are semitones above the root and may pass the octave, as the 14 in add9 does. The text
// must match an entry exactly.
std::optional<std::vector<int>> Quality(std::string_view q) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}}, {"6", {0, 4, 7, 9}},     {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},   {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},
    };
    auto it = kQualities.find(q);
    if (it == kQualities.end()) return std::nullopt;
    return it->second;
}

// Splits "X:len" tokens and bar lines, checking that every bar adds up to the metre.
template <class OnToken>
bool Walk(std::string_view text, int beatsPerBar, std::string& error, OnToken onToken) {
    std::istringstream in{std::string(text)};
    std::string token;
    double beat = 0, barStart = 0;
    int bar = 1;
    auto closeBar = [&]() {
        // Lengths such as 0.1 are not exact in binary, so their sum is compared with a small
        // tolerance.
        if (std::fabs(beat - barStart - beatsPerBar) > 1e-9) {
            error = "bar " + std::to_string(bar) + " lasts " + std::to_string(beat - barStart) +
                    " beats, not " + std::to_string(beatsPerBar);
            return false;
        }
        barStart = beat;
        ++bar;
        return true;
    };
    while (in >> token) {
        if (token == "|") {
            // A bar line closes the bar before it, so one at the very start, or two in a row,
            // fails as a bar of 0 beats.
            if (!closeBar()) return false;
            continue;
        }
        const auto colon = token.find(':');
        char* end = nullptr;
        const double length = colon == std::string::npos ? 0 : std::strtod(token.c_str() + colon + 1, &end);
        // The end check rejects trailing characters, as in "C4:1x"; a missing number, as in "C4:",
        // parses as 0 and fails the length test.
        if (colon == std::string::npos || end == nullptr || *end != '\0' || length <= 0) {
            error = "\"" + token + "\" needs a length in beats after a colon";
            return false;
        }
        // The callback gets the beat at which the token starts, so the beat is advanced
        // afterwards.
        if (!onToken(std::string_view(token).substr(0, colon), beat, length)) {
            error = "\"" + token + "\" is not a note, rest or chord";
            return false;
        }
        beat += length;
    }
    // The final bar line may be left out: an open last bar is checked here, while after a closing
    // line the two values are equal. Text without tokens succeeds with no notes.
    return beat == barStart || closeBar();
}

}  // namespace

std::optional<int> Score::MidiOf(std::string_view pitch) {
    std::size_t used = 0;
    const auto semitones = Semitones(pitch, used);
    // Exactly one character, the octave digit, must follow the letter and its accidental.
    if (!semitones || pitch.size() != used + 1) return std::nullopt;
    const char octave = pitch[used];
    if (octave < '0' || octave > '8') return std::nullopt;
    // C4 gives 12 * 5 + 0 = 60. The semitones are not wrapped, so Cb4 is 59, just below C4, and
    // B#4 is 72, the same as C5.
    return 12 * (octave - '0' + 1) + *semitones;
}

double Score::Frequency(int midi) {
    // Equal temperament from A4, MIDI 69, at 440 Hz: 12 steps double the frequency, and note 60
    // gives about 261.63 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

std::optional<std::vector<ScoreNote>> Score::ParseMelody(std::string_view text, int beatsPerBar,
                                                         std::string& error) {
    std::vector<ScoreNote> notes;
    const bool ok = Walk(text, beatsPerBar, error, [&](std::string_view what, double beat, double length) {
        // A rest adds no note, but Walk still advances the beat by its length.
        if (what == "r") return true;
        const auto midi = MidiOf(what);
        if (midi) notes.push_back({beat, length, *midi});
        return midi.has_value();
    });
    if (!ok) return std::nullopt;
    return notes;
}

std::optional<std::vector<ScoreChord>> Score::ParseChords(std::string_view text, int beatsPerBar,
                                                          std::string& error) {
    std::vector<ScoreChord> chords;
    const bool ok = Walk(text, beatsPerBar, error, [&](std::string_view what, double beat, double length) {
        std::size_t used = 0;
        const auto root = PitchClass(what, used);
        if (!root) return false;
        std::string_view rest = what.substr(used);
        // The root serves as the bass unless a slash names another. "Am7/G" gives root 9, then the
        // slash part sets the bass to 7 and leaves "m7" to look up as the quality.
        int bass = *root;
        if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
            std::size_t bassUsed = 0;
            const auto b = PitchClass(rest.substr(slash + 1), bassUsed);
            // The bass name must use up the text after the slash, so "C/Gx" is refused.
            if (!b || bassUsed != rest.size() - slash - 1) return false;
            bass = *b;
            rest = rest.substr(0, slash);
        }
        const auto intervals = Quality(rest);
        if (!intervals) return false;
        chords.push_back({beat, length, *root, *intervals, bass});
        return true;
    });
    if (!ok) return std::nullopt;
    return chords;
}

}  // namespace soundgen
