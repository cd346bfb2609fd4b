// The sound generator recreates the committed effects exactly, makes a clip for every name the game
// plays, reads back what it writes and refuses damaged files and mistyped scores with a reason.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "Arranger.h"
#include "ContentPaths.h"
#include "EffectSynth.h"
#include "EffectTable.h"
#include "Score.h"
#include "SongTable.h"
#include "WavCodec.h"
#include "audio_text/SoundNames.h"

namespace content_tests {
namespace {

using soundgen::Score;
using soundgen::WavCodec;

// An unopenable file gives an empty vector rather than an exception, so a missing clip shows up in
// the callers as a size mismatch or a decoding error. The stream buffer iterators copy raw bytes
// and, unlike formatted reading, do not skip whitespace.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundGenerator, MakesAClipForEveryPlayedNameAndNoOther) {
    std::set<std::string> made, played;
    for (const auto& e : soundgen::AllEffects())
        made.insert(e.name);
    for (const auto& s : soundgen::AllSongs())
        made.insert(s.name);
    for (const auto& c : game::sound_names::AllClips())
        played.insert(c.name);
    // Set equality works both ways: a played clip without a recipe fails, and so does a recipe for
    // a clip nobody plays. Repeated names collapse in the sets, so this check does not notice
    // them.
    EXPECT_EQ(made, played);
}

TEST(SoundGenerator, RecreatesEveryCommittedEffectByteForByte) {
    for (const auto& recipe : soundgen::AllEffects()) {
        SCOPED_TRACE(recipe.name);
        const auto committed = ReadBytes(NonLanguageDir() / (recipe.name + ".wav"));
        const auto made = WavCodec::Encode(soundgen::EffectSynth::Render(recipe));
        // A missing committed file reads as zero bytes and stops the test here. The contents are
        // then compared inside EXPECT_TRUE, so a mismatch prints the hint and not two long byte
        // dumps.
        ASSERT_EQ(made.size(), committed.size());
        EXPECT_TRUE(made == committed) << "regenerate the clips with soundgen (see docs/sound.md)";
    }
}

TEST(SoundGenerator, ArrangesEverySongWithNotesForEveryPart) {
    for (const auto& song : soundgen::AllSongs()) {
        SCOPED_TRACE(song.name);
        std::string error;
        const auto arrangement = soundgen::Arranger::Arrange(song, error);
        // Arrange reports failure through an empty result plus the error text, so this must stop
        // the test before the arrangement is dereferenced below.
        ASSERT_TRUE(arrangement) << error;
        EXPECT_GE(arrangement->seconds, 60.0);
        EXPECT_LE(arrangement->seconds, 120.0);
        for (const auto& part : arrangement->parts)
            EXPECT_FALSE(part.notes.empty()) << part.part->name;
    }
}

TEST(WavCodec, ReadsBackWhatItWrites) {
    const soundgen::Sound s{22050, 1, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f}};
    std::string error;
    const auto back = WavCodec::Decode(WavCodec::Encode(s), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rate, 22050);
    EXPECT_EQ(back->channels, 1);
    ASSERT_EQ(back->samples.size(), s.samples.size());
    // The tolerance is one step of a 16-bit sample. Rounding makes an exact match impossible: 0.5
    // * 32767 is 16383.5, which has to become a whole number.
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        EXPECT_NEAR(back->samples[i], s.samples[i], 1.0 / 32767);
}

TEST(WavCodec, RefusesDamagedFilesWithAReason) {
    const auto good = WavCodec::Encode({22050, 1, std::vector<float>(100, 0.1f)});
    // Works on a fresh copy each time, so every case carries exactly one fault. The offsets follow
    // the standard WAV header: 20 holds the format tag, 34 the bits per sample, and the first 36
    // bytes end just before the data chunk. The truncated case keeps a header that still promises
    // all 100 samples.
    auto withByte = [&](std::size_t at, std::uint8_t value) {
        auto b = good;
        b[at] = value;
        return b;
    };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", withByte(0, 'X')},
        {"truncated data", std::vector<std::uint8_t>(good.begin(), good.end() - 10)},
        {"8-bit samples", withByte(34, 8)},
        {"compressed samples", withByte(20, 2)},
        {"no sample data", std::vector<std::uint8_t>(good.begin(), good.begin() + 36)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that a reason left by an earlier case cannot satisfy the
        // check for this one.
        std::string error;
        EXPECT_FALSE(WavCodec::Decode(c.bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(Score, ReadsNotesChordsAndBarLines) {
    std::string error;
    // The first bar adds up to 1 + 0.5 + 0.5 + 2 = 4 beats. The rest takes up time but gives no
    // note, hence four notes, with F#5 starting at beat 1 + 0.5 = 1.5. Pitches count from C4 = 60,
    // so Cb4 is 59, below the C that opens its octave.
    const auto notes = Score::ParseMelody("C4:1 r:0.5 F#5:0.5 Bb3:2 | Cb4:4", 4, error);
    ASSERT_TRUE(notes) << error;
    ASSERT_EQ(notes->size(), 4u);
    EXPECT_EQ((*notes)[0].midi, 60);
    EXPECT_EQ((*notes)[1].midi, 78);
    EXPECT_DOUBLE_EQ((*notes)[1].beat, 1.5);
    EXPECT_EQ((*notes)[2].midi, 58);
    EXPECT_EQ((*notes)[3].midi, 59);

    const auto chords = Score::ParseChords("G7/B:2 Am:1 Fmaj7:1 | Dsus4:3", 4, error);
    EXPECT_FALSE(chords) << "the second bar lasts 3 beats, not 4";
    const auto waltz = Score::ParseChords("G7/B:3 | Fmaj7:3", 3, error);
    ASSERT_TRUE(waltz) << error;
    // Roots and basses are semitones above C: G is 7 and the B after the slash is 11. Intervals
    // count from the root, not from the bass, and the two sevenths differ only in the last one, 10
    // against 11.
    EXPECT_EQ((*waltz)[0].root, 7);
    EXPECT_EQ((*waltz)[0].bass, 11);
    EXPECT_EQ((*waltz)[0].intervals, (std::vector<int>{0, 4, 7, 10}));
    EXPECT_EQ((*waltz)[1].intervals, (std::vector<int>{0, 4, 7, 11}));
}

TEST(Score, RefusesMistypedScoresNamingTheFault) {
    const struct {
        const char* text;
        bool chords;
        const char* reason;
    } cases[] = {
        {"C4:1 D4:1 E4:1 | F4:4", false, "bar 1 lasts 3"},
        {"C4:4 | D4:2", false, "bar 2 lasts 2"},
        {"C4 D4:3", false, "needs a length"},
        {"H4:4", false, "not a note"},
        {"C9:4", false, "not a note"},
        {"Cmaj9:4", true, "not a note, rest or chord"},
        {"C/X:4", true, "not a note, rest or chord"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const bool ok = c.chords ? Score::ParseChords(c.text, 4, error).has_value()
                                 : Score::ParseMelody(c.text, 4, error).has_value();
        EXPECT_FALSE(ok);
        // The reason only has to occur somewhere in the message, so the parser may add context
        // around it, but rewording the quoted parts breaks this test.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace content_tests
