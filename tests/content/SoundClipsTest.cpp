// Every clip the game plays is in the sound folders under its exact name, loads through SDL_mixer
// as the game loads it (effects as chunks, music as streams), and lasts as long as its kind should;
// and the sound folders hold nothing the game does not play.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "ContentPaths.h"
#include "audio_text/SoundNames.h"
#include "platform/audio/AudioClip.h"
#include "platform/storage/Resources.h"
#include "support/TestWorld.h"

namespace content_tests {
namespace {

using game::sound_names::ClipKind;

// SDL's audio on the silent driver, opened as the game opens it.
class MixerSession {
  public:
    MixerSession() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
        Mix_Init(MIX_INIT_OGG);
        open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    }
    ~MixerSession() {
        if (open_) Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    bool open() const { return open_; }
    // Seconds of sound in a loaded chunk, in the format the mixer was opened with.
    static double Seconds(const Mix_Chunk& chunk) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        const int bytesPerFrame = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
        return static_cast<double>(chunk.alen) / (bytesPerFrame * static_cast<double>(rate));
    }

  private:
    bool open_ = false;
};

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
struct MusicDeleter {
    void operator()(Mix_Music* m) const { Mix_FreeMusic(m); }
};

// The clip files of one folder and its subfolders (the sound service loads them all), by name:
// name -> file names with that stem.
std::map<std::string, std::vector<std::filesystem::path>> ClipFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::vector<std::filesystem::path>> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".wav" || ext == ".ogg")) {
            files[entry.path().stem().string()].push_back(entry.path());
        }
    }
    return files;
}

// Where the sound service finds a clip: the voiced folder wins over the other.
std::filesystem::path ClipFile(const std::string& name) {
    for (const auto& dir : {VoicedDir(), NonLanguageDir()}) {
        const auto files = ClipFiles(dir);
        if (auto it = files.find(name); it != files.end()) return it->second.front();
    }
    return {};
}

class SoundClips : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { mixer_ = std::make_unique<MixerSession>(); }
    static void TearDownTestSuite() { mixer_.reset(); }
    void SetUp() override { ASSERT_TRUE(mixer_->open()) << "cannot open audio: " << Mix_GetError(); }

    static std::unique_ptr<MixerSession> mixer_;
};
std::unique_ptr<MixerSession> SoundClips::mixer_;

TEST(SoundNames, ListEveryClipOnceWithTheCoinAndFallingFamiliesInFull) {
    std::set<std::string> names;
    for (const auto& clip : game::sound_names::AllClips()) {
        EXPECT_TRUE(names.insert(clip.name).second) << clip.name << " is listed twice";
    }
    for (const char* expected :
         {"btn_1", "Coin_1", "Coin_13", "objectFall_0", "objectFall_2", "music_Summer_Shower"}) {
        EXPECT_TRUE(names.contains(expected)) << expected;
    }
    EXPECT_FALSE(names.contains("Coin_0"));
    EXPECT_FALSE(names.contains("Coin_14"));
    EXPECT_EQ(names.size(), 11u + 13u + 3u + 3u);
}

TEST(SoundFolders, HoldEveryPlayedClipOnceAndNothingElse) {
    std::set<std::string> played;
    for (const auto& clip : game::sound_names::AllClips())
        played.insert(clip.name);
    for (const auto& dir : {VoicedDir(), NonLanguageDir()}) {
        for (const auto& [name, files] : ClipFiles(dir)) {
            EXPECT_TRUE(played.contains(name)) << files.front() << " is not a clip the game plays";
            EXPECT_EQ(files.size(), 1u) << name << " has more than one file in " << dir;
        }
    }
    for (const auto& clip : game::sound_names::AllClips()) {
        const auto file = ClipFile(clip.name);
        EXPECT_FALSE(file.empty()) << "no clip named " << clip.name;
        if (clip.kind == ClipKind::Music && !file.empty()) {
            EXPECT_EQ(file.extension(), ".ogg") << file;
        }
    }
}

TEST_F(SoundClips, EffectsLoadAsChunksLastingATenthToEightTenthsOfASecond) {
    for (const auto& clip : game::sound_names::AllClips()) {
        if (clip.kind != ClipKind::Effect) continue;
        SCOPED_TRACE(clip.name);
        const auto file = ClipFile(clip.name);
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk(Mix_LoadWAV(file.string().c_str()));
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        EXPECT_GE(MixerSession::Seconds(*chunk), 0.1);
        EXPECT_LE(MixerSession::Seconds(*chunk), 0.8);
    }
}

TEST_F(SoundClips, MusicLoadsAsStreamsOfOneToTwoMinutes) {
    for (std::string_view track : game::sound_names::kMusicTracks) {
        SCOPED_TRACE(track);
        const auto file = ClipFile(std::string(track));
        std::unique_ptr<Mix_Music, MusicDeleter> music(Mix_LoadMUS(file.string().c_str()));
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music.get()), MUS_OGG);
        EXPECT_GE(Mix_MusicDuration(music.get()), 60.0);
        EXPECT_LE(Mix_MusicDuration(music.get()), 120.0);
    }
}

// The engine's own loader, as the sound service uses it at start-up, reads every clip without
// complaint, under its name and with its length.
TEST(EngineClips, TheSoundFoldersLoadWholeWithEveryClipNamedAndTimed) {
    platform::testing::TestWorld t;
    auto& resources = t->GetService<platform::Resources>();
    std::map<std::string, float> lengths;
    for (const char* folder : {"Sounds/Multilanguage/Russian", "Sounds/NonLanguage"}) {
        for (const auto& clip : resources.LoadAll<platform::AudioClip>(folder))
            lengths.try_emplace(clip->name(), clip->length());
    }
    EXPECT_TRUE(t.engineLines().empty()) << t.engineLines().front();
    for (const auto& clip : game::sound_names::AllClips()) {
        ASSERT_TRUE(lengths.contains(clip.name)) << clip.name;
        const float length = lengths[clip.name];
        if (clip.kind == ClipKind::Effect) {
            EXPECT_GE(length, 0.1f) << clip.name;
            EXPECT_LE(length, 0.8f) << clip.name;
        } else {
            EXPECT_GE(length, 60.0f) << clip.name;
            EXPECT_LE(length, 120.0f) << clip.name;
        }
    }
}

}  // namespace
}  // namespace content_tests
