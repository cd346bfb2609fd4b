#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/render/Image.h"

namespace platform {

// Writes pictures as PNG files and reads them back. A save is written beside its place and renamed
// into it, so a reader never sees half a picture, and a failed write leaves nothing behind.
// Reading trusts nothing of the file: its kind, its length and the picture's size are checked
// before any pixel is decoded, so a small file that claims a huge picture costs nothing.
class ImageFile {
  public:
    // The largest picture read back, a side: more than any screen the game captures.
    static constexpr int kLargestSide = 4096;
    // The largest file read back as a picture.
    static constexpr std::size_t kLargestFileBytes = 64u << 20;

    // Empty when written; otherwise why not, in a few words ("No space left on device").
    static std::string SavePng(const Image& image, const std::filesystem::path& file);

    // Empty when the file may be read as a picture, judged by its first bytes: a regular file of
    // at most kLargestFileBytes that is a PNG (whatever its name says) of at most kLargestSide
    // pixels a side. Otherwise why not, in a few words.
    static std::string CheckPng(const std::filesystem::path& file);
    // The picture; an empty one, with `why` set, when CheckPng refuses the file or its content is
    // damaged.
    static Image ReadPng(const std::filesystem::path& file, std::string& why);
    // The same for a file's bytes.
    static Image DecodePng(std::string_view bytes, std::string& why);
};

}  // namespace platform
