// The game's code and content name only clips that exist: every literal sound name passed to the
// sound service, every name prefix built on at run time, and every clip path in scene and template
// files is a clip in the list the content tests check.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "ContentPaths.h"
#include "SoundNameScanner.h"
#include "audio_text/SoundNames.h"

namespace content_tests {
namespace {

// A prefix passes as soon as one listed clip starts with it: "Coin_" is accepted because of
// "Coin_1". The part added at run time is unknown here, so it is not checked. A complete literal
// has to equal a clip name exactly.
bool Listed(const NameUse& use) {
    for (const auto& clip : game::sound_names::AllClips()) {
        if (use.prefix ? clip.name.rfind(use.name, 0) == 0 : clip.name == use.name) return true;
    }
    return false;
}

void ExpectAllListed(const std::vector<NameUse>& uses) {
    // Uses EXPECT and not ASSERT, so a single run reports every unlisted name with its file and
    // line.
    for (const NameUse& use : uses) {
        EXPECT_TRUE(Listed(use))
            << use.file.string() << ":" << use.line << " plays \"" << use.name << "\""
            << (use.prefix ? " + ..." : "")
            << ", which is not in audio_text/SoundNames.h (add the clip and list it, or fix the name)";
    }
}

TEST(SoundNameScan, GameSourcesPlayOnlyListedClips) {
    ExpectAllListed(ScanSoundNames(SourceDir(), {"platform"}));
}

TEST(SoundNameScan, ContentNamesOnlyListedClips) {
    ExpectAllListed(ScanSoundNames(AssetsDir()));
}

// The scan itself, on a small made-up source tree.
class SoundNameScanFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder carries the running test's name, which keeps the fixture's tests out of each
        // other's files. It is emptied first in case an interrupted run never reached TearDown.
        root_ =
            std::filesystem::temp_directory_path() /
            ("sound_scan_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "economy");
        std::filesystem::create_directories(root_ / "platform" / "audio");
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void Write(const std::filesystem::path& relative, const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, so a scan that
        // follows sees the whole text. It does not create folders: a new subfolder has to be added
        // in SetUp first.
        std::ofstream(root_ / relative) << text;
    }

    std::filesystem::path root_;
};

TEST_F(SoundNameScanFixture, FindsNamesPassedToTheSoundServiceAndClipPathsInContent) {
    // The odd spacing in the second call is deliberate, since the scan must accept whitespace
    // around "::" and inside the parentheses.
    Write("economy/Wallet.cpp",
          "void Wallet::Buy() {\n"
          "    AudioController::Play(\"purchase_2\")->Group(StreamGroup::FX).Start();\n"
          "    AudioController :: StopSound( \"btn_9\" );\n"
          "}\n");
    // Both ways of building a name count as prefixes: a bare literal followed by "+", and one
    // wrapped in std::string(...) before the "+".
    Write("economy/Superchance.cpp",
          "AudioController::Play(\"Coin_\" + std::to_string(n));\n"
          "AudioController::IsSoundPlaying(std::string(\"music_\") + name);\n");
    Write("economy/Board.json", R"({"clip": "Sounds/NonLanguage/whopSound", "other": "Textures/Sounds"})");
    // Neither call may be reported: the first belongs to another object, and the second passes a
    // variable, which leaves no literal to read.
    Write("economy/Animator.cpp", "animator.Play(\"Idle\"); AudioController::Play(name);\n");
    Write("economy/Music.h",
          "std::vector<std::string> list_Music = {\"music_Fantasyland\", \"music_Rainbow\"};\n");
    // A well-formed call that is missing from the expected set, which proves that the skipped
    // folder is not entered.
    Write("platform/audio/Mixer.cpp", "AudioController::Play(\"engine_test_tone\");\n");

    const auto uses = ScanSoundNames(root_, {"platform"});

    std::set<std::tuple<std::string, std::string, int, bool>> found;
    for (const NameUse& u : uses)
        found.insert({u.file.filename().string(), u.name, u.line, u.prefix});
    const std::set<std::tuple<std::string, std::string, int, bool>> expected = {
        {"Wallet.cpp", "purchase_2", 2, false}, {"Wallet.cpp", "btn_9", 3, false},
        {"Superchance.cpp", "Coin_", 1, true},  {"Superchance.cpp", "music_", 2, true},
        {"Board.json", "whopSound", 1, false},  {"Music.h", "music_Fantasyland", 1, false},
        {"Music.h", "music_Rainbow", 1, false},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(SoundNameScanFixture, AnUnlistedNameIsReportedAndAListedPrefixIsNot) {
    Write("economy/Menu.cpp", "AudioController::Play(\"btn_2\"); AudioController::Play(\"Coin_\" + n);\n");
    std::map<std::string, bool> listed;
    for (const NameUse& u : ScanSoundNames(root_))
        listed[u.name] = Listed(u);
    // One file gives both outcomes: "btn_2" is a whole name and not in the list, while "Coin_" is
    // a prefix of listed clips.
    EXPECT_EQ(listed, (std::map<std::string, bool>{{"btn_2", false}, {"Coin_", true}}));
}

}  // namespace
}  // namespace content_tests
