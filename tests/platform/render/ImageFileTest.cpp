/*
 * Pictures are saved as PNG and read back, first normally, then with writes that fail, then with a
 * process killed in the middle of a save. SavePng answers with an empty text on success and with
 * the reason otherwise. In each case the folder's contents are checked too, because a save goes
 * through a temporary file that must not stay behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SpriteImporter.h"
#include "platform/storage/PersistentDataFolder.h"
#include "support/FailingWrites.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

Image TwoPixels() {
    // The second pixel is half transparent, so a save that dropped or altered alpha would show in
    // the comparison.
    return {2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
}

TEST(ImageFileTest, WritesAPngThatReadsBackPixelForPixel) {
    testing::TempFolder folder;
    // The Pictures folder doesn't exist yet, so the save has to create it.
    const auto file = folder.path() / "Pictures" / "a.png";
    EXPECT_EQ(ImageFile::SavePng(TwoPixels(), file), "");
    Log log;
    const auto sprite = SpriteImporter(log).Import(file);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Rasterise(0, 0).rgba, TwoPixels().rgba);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(ImageFileTest, AFullDiskOrNoPictureIsNamedAndLeavesNothingBehind) {
    testing::TempFolder folder;
    const auto file = folder.path() / "a.png";
    {
        // Writes fail only inside this block, so the next save can be refused only for its empty
        // picture.
        const testing::FailingWrites full;
        EXPECT_EQ(ImageFile::SavePng(TwoPixels(), file), "File too large");
    }
    EXPECT_EQ(ImageFile::SavePng(Image{}, file), "there is no picture");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A picture save cut short (here by the file size limit's signal, which ends the process as a
// kill would) leaves its temporary file under the data folder's naming, so the next start
// removes it; the picture saved before stays whole.
TEST(ImageFileTest, APictureSaveCutShortIsClearedAwayByTheNextStart) {
    testing::TempFolder folder;
    const auto pictures = folder.path() / "Pictures";
    const auto file = pictures / "a.png";
    ASSERT_EQ(ImageFile::SavePng(TwoPixels(), file), "");
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
        // The limit of 64 bytes is set in the child alone, so the parent can still write.
        const rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        Image big{256, 256, std::vector<std::uint8_t>(256 * 256 * 4)};
        // Varied bytes compress badly, which keeps the file well above the limit.
        for (std::size_t i = 0; i < big.rgba.size(); ++i)
            big.rgba[i] = static_cast<std::uint8_t>(i * 7919 % 251);
        ImageFile::SavePng(big, file);
        // Reached only if the save was not cut short. _exit leaves at once, so the child never
        // runs the rest of the tests, and the parent sees a normal exit and fails below.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not cut short";
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 2)
        << "a temporary file is left";

    testing::TestWorld t;
    // Constructing the folder is the "next start". It is given the parent of Pictures, so the
    // clearing must reach into subfolders.
    PersistentDataFolder next(t.world(), folder.path());
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(pictures))
        left.push_back(e.path().filename().string());
    EXPECT_THAT(left, ::testing::ElementsAre("a.png"));
    std::string why;
    EXPECT_EQ(ImageFile::ReadPng(file, why).rgba, TwoPixels().rgba) << why;
}

}  // namespace
}  // namespace platform
