/*
 * Checks loading sound clips from WAV files, first directly through AudioClip and then through a
 * world's Resources service. The good files are silent and of known rate and size, so the expected
 * lengths can be worked out. ClipResourceTest gives each test a folder of its own, catches the log
 * and deletes the folder at the end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/storage/Resources.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"

namespace platform::testing {
namespace {

// One frame holds a sample for each channel, so the length is frames / rate whatever the channels
// and bits: 11025 / 22050 = 0.5 s.
struct WavCase {
    int rate;
    int frames;
    int channels;
    int bits;
    float seconds;
};

class ClipLengthTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(ClipLengthTest, LengthComesFromTheSamplesAndTheRate) {
    const WavCase c = GetParam();
    TestWorld t;
    const auto file = WriteSilentWav(t.dataDir() / "beep.wav", c.rate, c.frames, c.channels, c.bits);
    auto clip = AudioClip::Load(file, t->log());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_NEAR(clip->length(), c.seconds, 1e-6);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
}

// The last row has no samples at all: such a file must still load, with length 0.
INSTANTIATE_TEST_SUITE_P(Formats, ClipLengthTest,
                         ::testing::Values(WavCase{8000, 6400, 1, 16, 0.8f},
                                           WavCase{22050, 11025, 2, 16, 0.5f},
                                           WavCase{44100, 441, 1, 8, 0.01f}, WavCase{48000, 0, 1, 16, 0.0f}),
                         [](const auto& p) {
                             return CaseName(p.index,
                                             fmt::format("{} Hz {} channels {} bits {} frames", p.param.rate,
                                                         p.param.channels, p.param.bits, p.param.frames));
                         });

// A world whose resource folder is a fresh folder of the test's own.
class ClipResourceTest : public ::testing::Test {
  protected:
    ClipResourceTest() {
        // The sink goes in first, so messages from installing the services are caught too.
        world.log().AddSink(log);
        world.AddService<Resources>(world, root);
        Audio::Install(world, true);
    }
    ~ClipResourceTest() override { std::filesystem::remove_all(root); }

    // Built before the constructor body hands it to Resources. The test name in it keeps the tests
    // of this fixture apart when they run at the same time.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        ("dressup-clips-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
    World world;
};

TEST_F(ClipResourceTest, ClipsLoadByPathWithoutExtensionAndInFileNameOrder) {
    WriteSilentWav(root / "Sounds/NonLanguage/wear.wav", 8000, 800);
    // Written second but expected first below, so the order cannot come from the order of
    // creation.
    WriteSilentWav(root / "Sounds/NonLanguage/btn_1.wav", 8000, 1600);
    auto& resources = world.GetService<Resources>();

    auto wear = resources.Load<AudioClip>("Sounds/NonLanguage/wear");
    ASSERT_TRUE(wear);
    EXPECT_EQ(wear->name(), "wear");
    EXPECT_NEAR(wear->length(), 0.1f, 1e-6);

    auto all = resources.LoadAll<AudioClip>("Sounds/NonLanguage");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "btn_1");
    EXPECT_EQ(all[1], wear);  // loaded once, shared
    EXPECT_TRUE(log->Texts(LogSource::Engine).empty());
}

TEST_F(ClipResourceTest, DamagedFileGivesNoClipAndAnErrorNamingIt) {
    std::filesystem::create_directories(root / "Sounds");
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the load. An output stream makes no folders, hence the line above.
    std::ofstream(root / "Sounds/broken.wav") << "RIFF, but not really a sound";

    EXPECT_FALSE(world.GetService<Resources>().Load<AudioClip>("Sounds/broken"));
    const auto lines = log->Texts(LogSource::Engine);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("broken.wav"), std::string::npos) << lines.front();
    EXPECT_NE(lines.front().find("WAV"), std::string::npos) << "says what to do instead: " << lines.front();
}

}  // namespace
}  // namespace platform::testing
