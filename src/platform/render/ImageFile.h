#pragma once

#include <filesystem>
#include <string>

#include "platform/render/Image.h"

namespace platform {

// Writes pictures as PNG files. The file is written beside its place and renamed into it, so a
// reader never sees half a picture, and a failed write leaves nothing behind.
class ImageFile {
  public:
    // Empty when written; otherwise why not, in a few words ("No space left on device").
    static std::string SavePng(const Image& image, const std::filesystem::path& file);
};

}  // namespace platform
