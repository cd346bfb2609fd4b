/*
 * Saves small pictures as PNG and checks the result through the message returned, which is empty
 * on success, and through the files left on disk. A good file is read back with the sprite
 * importer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SpriteImporter.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// The second pixel is half transparent, so a loss or premultiplication of alpha would show in the
// comparison.
Image TwoPixels() {
    return {2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
}

TEST(ImageFileTest, WritesAPngThatReadsBackPixelForPixel) {
    testing::TempFolder folder;
    // The folder Pictures does not exist yet, so saving has to create it.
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
    // The temporary file leads to a device that is always full.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    // Writing goes through the link into the full device, so the system's own error text comes
    // back.
    EXPECT_EQ(ImageFile::SavePng(TwoPixels(), file), "No space left on device");
    EXPECT_FALSE(std::filesystem::exists(file));
    // Asks about the link itself, since exists would follow it to the device.
    EXPECT_FALSE(std::filesystem::is_symlink(file.string() + ".tmp"));
    EXPECT_EQ(ImageFile::SavePng(Image{}, file), "there is no picture");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace platform
