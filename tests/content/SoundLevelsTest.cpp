// The clips as a listener meets them: every effect at the one loudness, none clipped or offset,
// each starting and ending on silence after dying away; the music quieter than the effects even
// before the game halves its volume, and fading in and out.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "ContentPaths.h"
#include "EffectSynth.h"
#include "LevelMeter.h"
#include "MusicRenderer.h"
#include "WavCodec.h"
#include "audio_text/SoundNames.h"

namespace content_tests {
namespace {

using soundgen::LevelMeter;
using soundgen::Sound;

constexpr double kLoudnessWindowDb = 1.0;  // each effect within +-1 dB of the target
constexpr double kPeakCeilingDb = -1.0;
constexpr double kTailBelowLoudnessDb = 24.0;  // the last 50 ms, below the loudest 50 ms
constexpr double kMusicWindowDb = 1.5;

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Sound Tail(const Sound& s, double seconds) {
    const auto n = static_cast<std::size_t>(seconds * s.rate) * static_cast<std::size_t>(s.channels);
    Sound tail{s.rate, s.channels, {}};
    tail.samples.assign(s.samples.end() - static_cast<std::ptrdiff_t>(std::min(n, s.samples.size())),
                        s.samples.end());
    return tail;
}

Sound Head(const Sound& s, double seconds) {
    const auto n = static_cast<std::size_t>(seconds * s.rate) * static_cast<std::size_t>(s.channels);
    return {
        s.rate,
        s.channels,
        {s.samples.begin(), s.samples.begin() + static_cast<std::ptrdiff_t>(std::min(n, s.samples.size()))}};
}

TEST(EffectLevels, EveryEffectIsAtTheOneLoudnessUnclippedAndStartsAndEndsOnSilence) {
    for (const auto& clip : game::sound_names::AllClips()) {
        if (clip.kind != game::sound_names::ClipKind::Effect) continue;
        SCOPED_TRACE(clip.name);
        std::string error;
        const auto sound =
            soundgen::WavCodec::Decode(ReadBytes(NonLanguageDir() / (clip.name + ".wav")), error);
        ASSERT_TRUE(sound) << error;
        const soundgen::Levels l = LevelMeter::Measure(*sound);
        EXPECT_NEAR(l.loudnessDb, soundgen::EffectSynth::kLoudnessDb, kLoudnessWindowDb);
        EXPECT_LE(l.peakDb, kPeakCeilingDb);
        EXPECT_LT(std::fabs(l.dcOffset), 0.002);
        EXPECT_EQ(sound->samples.front(), 0.0f);
        EXPECT_EQ(sound->samples.back(), 0.0f);
        EXPECT_LE(LevelMeter::Measure(Tail(*sound, LevelMeter::kWindowSeconds)).meanLoudnessDb,
                  l.loudnessDb - kTailBelowLoudnessDb);
    }
}

// The pitch a clip rings at, from how often its ring (0.1 s to 0.3 s in) crosses zero.
double RingPitch(const Sound& s) {
    const auto from = static_cast<std::size_t>(0.1 * s.rate), to = static_cast<std::size_t>(0.3 * s.rate);
    int crossings = 0;
    for (std::size_t i = from + 1; i < to && i < s.samples.size(); ++i) {
        if ((s.samples[i - 1] < 0) != (s.samples[i] < 0)) ++crossings;
    }
    return crossings / 2.0 / (static_cast<double>(to - from) / s.rate);
}

TEST(EffectLevels, TheCoinsRiseStepByStep) {
    const auto& coin = game::sound_names::kCoin;
    double last = 0;
    for (int n = coin.first; n < coin.first + coin.count; ++n) {
        const std::string name = game::sound_names::FamilyMember(coin, n);
        std::string error;
        const auto sound = soundgen::WavCodec::Decode(ReadBytes(NonLanguageDir() / (name + ".wav")), error);
        ASSERT_TRUE(sound) << name << ": " << error;
        const double pitch = RingPitch(*sound);
        EXPECT_GT(pitch, last * 1.08) << name << " rings at " << pitch << " Hz, not above the coin before";
        last = pitch;
    }
}

// Music decoded by SDL_mixer into the format the game plays it in.
class MusicLevels : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        if (open_) Mix_CloseAudio();
        SDL_Quit();
    }

    static Sound Decode(const std::filesystem::path& file) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        if (!chunk) return {};
        Sound s{44100, 2, std::vector<float>(chunk->alen / 2)};
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        for (std::size_t i = 0; i < s.samples.size(); ++i)
            s.samples[i] = static_cast<float>(pcm[i] / 32767.0);
        Mix_FreeChunk(chunk);
        return s;
    }

    static bool open_;
};
bool MusicLevels::open_ = false;

TEST_F(MusicLevels, EveryTrackSitsUnderTheEffectsUnclippedAndFadesInAndOut) {
    ASSERT_TRUE(open_) << Mix_GetError();
    for (std::string_view track : game::sound_names::kMusicTracks) {
        SCOPED_TRACE(track);
        const Sound music = Decode(NonLanguageDir() / (std::string(track) + ".ogg"));
        ASSERT_FALSE(music.samples.empty()) << Mix_GetError();
        const soundgen::Levels l = LevelMeter::Measure(music);
        EXPECT_NEAR(l.meanLoudnessDb, soundgen::MusicRenderer::kLoudnessDb, kMusicWindowDb);
        EXPECT_LE(l.peakDb, kPeakCeilingDb);
        EXPECT_LT(std::fabs(l.dcOffset), 0.002);
        // At the game's music volume of 0.5 (-6 dB) the track runs well under the effects, and
        // even its loudest moment stays under them.
        EXPECT_LE(l.meanLoudnessDb - 6.0, soundgen::EffectSynth::kLoudnessDb - 8.0);
        EXPECT_LE(l.loudnessDb - 6.0, soundgen::EffectSynth::kLoudnessDb);
        EXPECT_LE(LevelMeter::Measure(Head(music, 0.002)).peakDb, -50.0);
        EXPECT_LE(LevelMeter::Measure(Tail(music, 0.05)).peakDb, -50.0);
    }
}

}  // namespace
}  // namespace content_tests
