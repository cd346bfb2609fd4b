// soundgen: synthesises the game's sound effects (16-bit mono WAV) and music (Ogg Vorbis) into a
// folder, and prints the length and levels of every clip it writes.
//
//     soundgen --out assets/Resources/Sounds/NonLanguage            every clip
//     soundgen --out /tmp/sounds --only Coin_1 music_Fantasyland    a few of them
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "EffectSynth.h"
#include "EffectTable.h"
#include "LevelMeter.h"
#include "MusicRenderer.h"
#include "OggVorbisWriter.h"
#include "SongTable.h"
#include "WavCodec.h"

namespace {

using namespace soundgen;

// Passed to the Ogg encoder for every track. It has no effect on the WAV copies from --music-wav.
constexpr float kMusicQuality = 0.2f;

struct Options {
    std::filesystem::path out;
    std::vector<std::string> only;
    bool partLevels = false;
    bool musicWav = false;
};

// An empty list selects every clip. Names must match exactly and without the extension: Coin_1,
// not Coin_1.wav.
bool Wanted(const Options& o, const std::string& name) {
    return o.only.empty() || std::find(o.only.begin(), o.only.end(), name) != o.only.end();
}

// A failed open leaves the stream in an error state in which the write does nothing, so the one
// check after it covers both.
bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
    return static_cast<bool>(f);
}

// Prints one table row; its column widths must match the heading printed in main. The levels are
// measured on the sound before encoding, while `bytes` is the size of the encoded clip.
void PrintLevels(const std::string& file, const Sound& s, std::size_t bytes) {
    const Levels l = LevelMeter::Measure(s);
    std::printf("| %-26s | %6.3f | %7.2f | %7.2f | %7.2f | %6.2f | %+.5f | %7zu |\n", file.c_str(),
                s.seconds(), l.loudnessDb, l.meanLoudnessDb, l.rmsDb, l.peakDb, l.dcOffset, bytes);
}

// WriteFile stands to the left of `&& ok` so that it still runs after an earlier failure: one bad
// file fails the run but doesn't stop the rest.
bool MakeEffects(const Options& o) {
    bool ok = true;
    for (const EffectRecipe& recipe : AllEffects()) {
        if (!Wanted(o, recipe.name)) continue;
        const Sound sound = EffectSynth::Render(recipe);
        const auto bytes = WavCodec::Encode(sound);
        ok = WriteFile(o.out / (recipe.name + ".wav"), bytes) && ok;
        PrintLevels(recipe.name + ".wav", sound, bytes.size());
    }
    return ok;
}

bool MakeMusic(const Options& o) {
    bool ok = true;
    int serial = 1;
    for (const Song& song : AllSongs()) {
        // Counted before the filter, so a track gets the same stream number whether it's made
        // alone or with the others: 2, 3 and 4 in table order.
        ++serial;
        if (!Wanted(o, song.name)) continue;
        std::string error;
        const auto mix = MusicRenderer::Render(song, error);
        std::vector<std::uint8_t> bytes;
        // Rendering and encoding report through the same `error`. If there is no mix, the encoder
        // isn't called, and the loop goes on to the next song.
        if (!mix || !OggVorbisWriter::Encode(mix->sound, kMusicQuality, serial, song.name, bytes, error)) {
            std::fprintf(stderr, "soundgen: %s: %s\n", song.name.c_str(), error.c_str());
            ok = false;
            continue;
        }
        ok = WriteFile(o.out / (song.name + ".ogg"), bytes) && ok;
        if (o.musicWav) ok = WriteFile(o.out / (song.name + ".wav"), WavCodec::Encode(mix->sound)) && ok;
        PrintLevels(song.name + ".ogg", mix->sound, bytes.size());
        if (o.partLevels) {
            for (const PartLevel& p : mix->parts)
                std::printf("|   %-24s | gain %+7.2f dB\n", p.name.c_str(), p.gainDb);
        }
    }
    return ok;
}

}  // namespace

// CLI11_PARSE returns from main by itself on bad arguments or --help, so nothing is created or
// written in those cases.
int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Synthesises the sound effects and music of Dress-Up Town"};
    app.add_option("--out", o.out, "folder to write the clips into")->required();
    app.add_option("--only", o.only, "make only the clips with these names");
    app.add_flag("--part-levels", o.partLevels, "also print the level of every part of every track");
    app.add_flag("--music-wav", o.musicWav, "also write the music as WAV before encoding, for analysis");
    CLI11_PARSE(app, argc, argv);

    // With an error code the call doesn't throw, and a folder that already exists isn't an error.
    std::error_code ec;
    std::filesystem::create_directories(o.out, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", o.out.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::printf("| %-26s | %6s | %7s | %7s | %7s | %6s | %8s | %7s |\n", "clip", "s", "loud dB", "mean dB",
                "RMS dB", "peak", "DC", "bytes");
    // Both results are stored before they're combined; joining the calls with && would skip the
    // music whenever an effect failed.
    const bool effects = MakeEffects(o);
    const bool music = MakeMusic(o);
    return effects && music ? 0 : 1;
}
