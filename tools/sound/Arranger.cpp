/*
 * Turns a song into timed notes for each of its parts. Arrange parses the sections, lays them end
 * to end as the form asks, and lets a PartWriter choose the beats, pitches and loudness of each
 * part by its pattern. Positions stay in beats until Writer::Add turns them into seconds, the one
 * place where notes get their swing and small irregularities. All parts draw from one Noise seeded
 * by the song, so an added, removed or reordered draw also changes the notes written after it.
 */
#include "Arranger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Noise.h"
#include "Score.h"

namespace soundgen {
namespace {

// Beats count from the start of the section, not of the song. ParseSection lets no section through
// without chords, and the code below relies on that when it takes the last one.
struct ParsedSection {
    std::vector<ScoreChord> chords;
    std::vector<ScoreNote> melody;
    std::vector<ScoreNote> counter;
    double beats = 0;
};

// One appearance of a section in the form.
struct Placement {
    // Points into the map of sections in Arrange, so a section that the form repeats is parsed
    // once and shared.
    const ParsedSection* section;
    std::string name;
    double startBeat;
};

// Seconds from the start of the song to a beat, with the second eighth of every beat moved to the
// song's swing point.
double SecondsAt(const Song& song, double beat) {
    const double whole = std::floor(beat);
    const double f = beat - whole;
    const double s = song.swing;
    // Each half of the beat is stretched or squeezed evenly and whole beats stay in place. With a
    // swing of 0.6, the fractions 0.25, 0.5 and 0.75 become 0.3, 0.6 and 0.8; a swing of 0.5
    // changes nothing.
    const double swung = whole + (f < 0.5 ? f * 2 * s : s + (f - 0.5) * 2 * (1 - s));
    return Arranger::kLeadInSeconds + swung * 60.0 / song.bpm;
}

// Writes notes at beats, each a little early or late and a little louder or softer.
class Writer {
  public:
    Writer(const Song& song, std::vector<NoteEvent>& out, Noise& noise)
        : song_(song), out_(out), noise_(noise) {}

    // The offset moves both ends, so the notes of a strum keep their length, while the random
    // shift moves only the start. Taking the length between two swung times makes off-beat eighths
    // shorter: with a swing of 0.6 a pair lasts 0.6 and 0.4 of a beat.
    void Add(double beat, double beats, int midi, double velocity, double offsetSeconds = 0) {
        const double start = SecondsAt(song_, beat) + offsetSeconds + 0.005 * noise_.Bipolar();
        const double end = SecondsAt(song_, beat + beats) + offsetSeconds;
        const double v = std::clamp(velocity * (1.0 + 0.07 * noise_.Bipolar()), 0.05, 1.0);
        out_.push_back({std::max(0.0, start), std::max(0.01, end - start), Score::Frequency(midi), v});
    }

  private:
    const Song& song_;
    std::vector<NoteEvent>& out_;
    Noise& noise_;
};

// Expects the chords in time order. The small tolerance gives a beat that rounding put just before
// a chord's end to the next chord; a beat past the end gets the last chord. The result refers into
// the section, and WriteRhythm compares its address.
const ScoreChord& ChordAt(const ParsedSection& s, double beat) {
    for (const ScoreChord& c : s.chords) {
        if (beat < c.beat + c.beats - 1e-9) return c;
    }
    return s.chords.back();
}

// The pitch class must be 0 to 11, or the loop finds no match. From floor 57, pitch class 2 gives
// 62. The double remainder keeps the test right for negative numbers as well.
int LowestAtOrAbove(int pitchClass, int floor) {
    int midi = floor;
    while ((midi % 12 + 12) % 12 != pitchClass)
        ++midi;
    return midi;
}

// The chord in close position from the part's octave, choosing the inversion nearest the last one
// played so that the voices move as little as possible.
std::vector<int> Voice(const ScoreChord& chord, int octave, const std::vector<int>& previous) {
    std::vector<int> pcs;
    for (int i : chord.intervals)
        pcs.push_back((chord.root + i) % 12);
    // Three semitones below the C of the octave, 57 for octave 4, so that an inversion may start
    // slightly under it.
    const int floor = 12 * (octave + 1) - 3;
    std::vector<int> best;
    double bestScore = 1e9;
    // Each chord note in turn is tried as the lowest, with the others stacked above it in chord
    // order. After 60, 64, 67, an F major chord in octave 4 can be 65, 69, 72 or 57, 60, 65 or 60,
    // 65, 69; these move the voices by 15, 9 and 3 semitones in all, so the last is chosen.
    for (std::size_t k = 0; k < pcs.size(); ++k) {
        const int lowest = LowestAtOrAbove(pcs[k], floor);
        std::vector<int> v{lowest};
        for (std::size_t j = 1; j < pcs.size(); ++j)
            v.push_back(LowestAtOrAbove(pcs[(k + j) % pcs.size()], v.back() + 1));
        double score = 0;
        if (previous.size() == v.size()) {
            for (std::size_t j = 0; j < v.size(); ++j)
                score += std::abs(v[j] - previous[j]);
        } else {
            // With no earlier chord, or one of another size, there are no voices to compare, so
            // the inversion whose lowest note is nearest the octave's C wins.
            score = std::abs(lowest - (floor + 3)) * 1.5;
        }
        if (score < bestScore) {
            bestScore = score;
            best = v;
        }
    }
    return best;
}

// The root of the line follows the chord's bass, which may differ from the chord's own root; fifth
// and third are counted from the latter. A degree other than '5', '8' or '3' gives the bass.
int BassNote(const ScoreChord& chord, char degree, int octave) {
    const int root = LowestAtOrAbove(chord.bass, 12 * (octave + 1));
    const int chordRoot = LowestAtOrAbove(chord.root, 12 * (octave + 1));
    switch (degree) {
        case '5':
            // The fifth drops an octave when it lies more than an octave above the bass. With bass
            // C and root A in octave 2, bass 36 and root 45 give 52, which becomes 40.
            return chordRoot + 7 - (chordRoot + 7 > root + 12 ? 12 : 0);
        case '8':
            return root + 12;
        case '3':
            return chordRoot + chord.intervals[1];
        default:
            return root;
    }
}

// Counts the '-' that hold the step at `i` on.
int HeldSteps(const std::string& rhythm, std::size_t i) {
    // The step itself counts, so the result is at least 1. The search wraps round because the
    // rhythm repeats: in "-R.R" the last R holds for 2 steps. It stops after one full round.
    std::size_t held = 1;
    while (held < rhythm.size() && rhythm[(i + held) % rhythm.size()] == '-')
        ++held;
    return static_cast<int>(held);
}

// One writer serves a part through the whole form, so the last voicing carries over from section
// to section. Sections must therefore be written in the order they are played.
class PartWriter {
  public:
    PartWriter(const Song& song, const Part& part, Writer& writer, Noise& noise)
        : song_(song), part_(part), w_(writer), noise_(noise) {}

    void WriteSection(const Placement& p, bool isLast) {
        const ParsedSection& s = *p.section;
        switch (part_.pattern) {
            case Pattern::Melody:
                // Melodies return here and so are written in full in the last section too, without
                // a separate ending.
                return WriteMelody(s.melody, p.startBeat);
            case Pattern::Counter:
                return WriteMelody(s.counter, p.startBeat);
            default:
                break;
        }
        // In the last section the pattern stops where the final chord starts, leaving that chord
        // to WriteEnding. With four chords of 4 beats the end is 12 instead of 16; otherwise the
        // chord would be played twice.
        const double end = isLast ? s.chords.back().beat : s.beats;
        if (!part_.rhythm.empty()) WriteRhythm(s, p.startBeat, end);
        if (part_.pattern == Pattern::Pad) WritePads(s, p.startBeat, end);
        if (part_.pattern == Pattern::Drops) WriteDrops(s, p.startBeat, end);
        if (isLast) WriteEnding(s.chords.back(), p.startBeat);
    }

  private:
    void WriteMelody(const std::vector<ScoreNote>& notes, double start) {
        for (const ScoreNote& n : notes) {
            const bool downbeat = std::fmod(n.beat, song_.beatsPerBar) < 1e-9;
            // Notes are cut to 94% so that repeated pitches stay apart, and those on the first
            // beat of a bar are louder.
            w_.Add(start + n.beat, n.beats * 0.94, n.midi + part_.transpose, downbeat ? 0.95 : 0.82);
        }
    }

    // The rhythm runs through the section from its start, one character per step; a rhythm longer
    // than a bar spans several bars.
    void WriteRhythm(const ParsedSection& s, double start, double end) {
        const std::string& r = part_.rhythm;
        // The tolerance keeps a quotient that rounding put just above a whole number from adding a
        // step. Up to beat 12, steps of 0.5 give 24.
        const auto steps = static_cast<std::size_t>(std::ceil(end / part_.step - 1e-9));
        std::size_t arpIndex = 0;
        const ScoreChord* lastChord = nullptr;
        for (std::size_t k = 0; k < steps; ++k) {
            const char c = r[k % r.size()];
            // A '.' is silence, and a '-' has already been counted in the length of the hit before
            // it.
            if (c == '.' || c == '-') continue;
            const double beat = static_cast<double>(k) * part_.step;
            const ScoreChord& chord = ChordAt(s, beat);
            // Every new chord's arpeggio starts again from its lowest note.
            if (&chord != lastChord) arpIndex = 0;
            // Chords are told apart by address, so the same chord written twice in a row also
            // restarts the arpeggio.
            lastChord = &chord;
            // A held note is cut at the end of the section, or at the final chord. Three steps of
            // 0.5 starting at beat 11 would last 1.5 beats, but get 1 when the end is 12.
            const double beats = std::min(part_.step * HeldSteps(r, k % r.size()), end - beat);
            const double velocity = (c == 'o') ? 0.55 : 1.0;
            WriteStep(chord, start + beat, beats, c, velocity, arpIndex++, k);
        }
    }

    // stepInBar counts from the start of the section, and only whether it is odd or even matters.
    // arpIndex counts the hits since the chord began, so rests do not skip arpeggio notes.
    void WriteStep(const ScoreChord& chord, double beat, double beats, char c, double velocity,
                   std::size_t arpIndex, std::size_t stepInBar) {
        switch (part_.pattern) {
            case Pattern::Arpeggio: {
                const std::vector<int> v = Voiced(chord);
                // The cycle climbs to the octave and comes back without repeating either end: 60,
                // 64, 67 becomes 60, 64, 67, 72, 67, 64. Each note is given twice its length, so
                // it rings into the next.
                std::vector<int> cycle = v;
                cycle.push_back(v.front() + 12);
                for (std::size_t j = v.size() - 1; j > 0; --j)
                    cycle.push_back(v[j]);
                return w_.Add(beat, beats * 2, cycle[arpIndex % cycle.size()], velocity * 0.9);
            }
            case Pattern::Block:
                for (int m : Voiced(chord))
                    w_.Add(beat, beats, m, velocity * 0.8);
                return;
            case Pattern::Strum: {
                const std::vector<int> v = Voiced(chord);
                // Even steps strum from the lowest note, odd ones from the highest and more
                // softly. The notes follow each other by 11 milliseconds.
                const bool up = stepInBar % 2 == 1;
                for (std::size_t j = 0; j < v.size(); ++j) {
                    const std::size_t k = up ? v.size() - 1 - j : j;
                    w_.Add(beat, beats, v[k], velocity * (up ? 0.6 : 0.85), 0.011 * static_cast<double>(j));
                }
                return;
            }
            case Pattern::BassLine:
                // For a bass line the rhythm's characters are the degrees to play. The 'o' accent
                // does not apply, as the loudness is fixed.
                return w_.Add(beat, beats * 0.9, BassNote(chord, c, part_.octave), 0.9);
            case Pattern::Drum:
                return w_.Add(beat, beats, 60, velocity);
            default:
                return;
        }
    }

    void WritePads(const ParsedSection& s, double start, double end) {
        for (const ScoreChord& c : s.chords) {
            // Leaving the loop is enough because the chords are in time order; in the last section
            // this skips the final chord.
            if (c.beat >= end - 1e-9) break;
            for (int m : Voiced(c))
                w_.Add(start + c.beat, c.beats, m, 0.7);
        }
    }

    void WriteDrops(const ParsedSection& s, double start, double end) {
        // Half beats are exact in binary, so the repeated addition does not drift.
        for (double beat = 0; beat < end - 1e-9; beat += 0.5) {
            if (noise_.Unit() > 0.22) continue;
            const ScoreChord& chord = ChordAt(s, beat);
            const bool chordTone = noise_.Unit() < 0.6;
            const int pc = chordTone ? (chord.root + chord.intervals[static_cast<std::size_t>(noise_.Below(
                                                         static_cast<int>(chord.intervals.size())))]) %
                                           12
                                     : song_.scale[static_cast<std::size_t>(
                                           noise_.Below(static_cast<int>(song_.scale.size())))];
            // Moving the floor by a random amount spreads the drops over more than the one octave
            // a fixed floor would give.
            const int midi = LowestAtOrAbove(pc, 12 * (part_.octave + 1) + noise_.Below(12));
            w_.Add(start + beat, 0.5, midi, 0.4 + 0.5 * noise_.Unit());
        }
    }

    // The last chord: struck once, rolled gently upward, and held while the song rings out.
    void WriteEnding(const ScoreChord& chord, double start) {
        const double beat = start + chord.beat;
        // The tail is given in seconds and needs converting: 3 seconds at 120 beats per minute add
        // 6 beats to the chord.
        const double hold = chord.beats + song_.tailSeconds * song_.bpm / 60.0;
        switch (part_.pattern) {
            case Pattern::Arpeggio:
            case Pattern::Block:
            case Pattern::Strum: {
                std::vector<int> v = Voiced(chord);
                v.push_back(v.front() + 12);
                for (std::size_t j = 0; j < v.size(); ++j)
                    w_.Add(beat, hold, v[j], 0.75, 0.045 * static_cast<double>(j));
                return;
            }
            case Pattern::Pad:
                for (int m : Voiced(chord))
                    w_.Add(beat, hold * 0.7, m, 0.7);
                return;
            case Pattern::BassLine:
                return w_.Add(beat, hold * 0.5, BassNote(chord, 'R', part_.octave), 0.85);
            case Pattern::Drum:
                // Other drums stay silent on the last chord.
                if (part_.instrument == Instrument::Kick || part_.instrument == Instrument::TriangleBell) {
                    w_.Add(beat, 1, 60, 0.7);
                }
                return;
            case Pattern::Drops:
                return w_.Add(beat + 1, 1, LowestAtOrAbove(chord.root, 12 * (part_.octave + 2)), 0.6);
            default:
                return;
        }
    }

    // Remembers the voicing for the next chord. Asking again for the same chord returns the same
    // notes, since they then score 0, so steps within one chord do not wander.
    std::vector<int> Voiced(const ScoreChord& chord) {
        previous_ = Voice(chord, part_.octave, previous_);
        return previous_;
    }

    const Song& song_;
    const Part& part_;
    Writer& w_;
    Noise& noise_;
    std::vector<int> previous_;
};

// On failure the error names the song and the section, and nothing is returned. Melody and counter
// may be shorter than the chords or empty, but may not run past them, because the chords alone set
// the section's length.
std::optional<ParsedSection> ParseSection(const Song& song, const Section& s, std::string& error) {
    const std::string where = song.name + ", section " + s.name + ": ";
    ParsedSection p;
    auto chords = Score::ParseChords(s.chords, song.beatsPerBar, error);
    if (!chords || chords->empty()) {
        error = where + (chords ? "no chords" : "chords: " + error);
        return std::nullopt;
    }
    p.chords = std::move(*chords);
    p.beats = p.chords.back().beat + p.chords.back().beats;
    for (auto [text, target] : {std::pair{&s.melody, &p.melody}, std::pair{&s.counter, &p.counter}}) {
        auto notes = Score::ParseMelody(*text, song.beatsPerBar, error);
        if (!notes) {
            error = where + "melody: " + error;
            return std::nullopt;
        }
        if (!notes->empty() && notes->back().beat + notes->back().beats > p.beats + 1e-9) {
            error = where + "the melody is longer than the chords";
            return std::nullopt;
        }
        *target = std::move(*notes);
    }
    return p;
}

}  // namespace

std::optional<Arrangement> Arranger::Arrange(const Song& song, std::string& error) {
    std::map<std::string, ParsedSection> sections;
    for (const Section& s : song.sections) {
        auto parsed = ParseSection(song, s, error);
        if (!parsed) return std::nullopt;
        sections[s.name] = std::move(*parsed);
    }
    // Each section starts where the one before ends: lengths of 16, 8 and 16 beats start at 0, 16
    // and 24. The map is complete by now, so the pointers into it stay valid.
    std::vector<Placement> form;
    double beat = 0;
    for (const std::string& name : song.form) {
        auto it = sections.find(name);
        if (it == sections.end()) {
            error = song.name + ": the form names a section \"" + name + "\" that the song does not have";
            return std::nullopt;
        }
        form.push_back({&it->second, name, beat});
        beat += it->second.beats;
    }
    if (form.empty()) {
        error = song.name + ": the form is empty";
        return std::nullopt;
    }

    Arrangement arrangement;
    Noise noise(song.seed);
    for (const Part& part : song.parts) {
        // Keeps the address of the song's part, so the song must outlive the arrangement. The
        // writer fills this list by reference, which is why it is moved away only after the last
        // section.
        PartNotes notes{&part, {}};
        Writer writer(song, notes.notes, noise);
        PartWriter partWriter(song, part, writer, noise);
        for (std::size_t i = 0; i < form.size(); ++i) {
            // A part that names no sections plays in all of them. Start beats come from the form,
            // so a part that sits out a section stays in time, and one that skips the last section
            // gets no ending.
            const bool plays = part.sections.empty() || std::find(part.sections.begin(), part.sections.end(),
                                                                  form[i].name) != part.sections.end();
            if (plays) partWriter.WriteSection(form[i], i + 1 == form.size());
        }
        arrangement.parts.push_back(std::move(notes));
    }
    const ScoreChord& last = form.back().section->chords.back();
    // The same tail that WriteEnding adds to the last chord is added here, so the song is long
    // enough for it to ring out.
    arrangement.seconds = SecondsAt(song, form.back().startBeat + last.beat + last.beats) + song.tailSeconds;
    return arrangement;
}

}  // namespace soundgen
