#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Reading and replacing small files so that a crash never leaves a half-written one, and finding
// a free name beside a damaged file to keep it under.
class DurableFile {
  public:
    // The whole content; false when the file cannot be read.
    static bool ReadAll(const std::filesystem::path& file, std::string& out);

    // Replaces the content through a temporary file beside it ("<file>.tmp"): written, flushed to
    // the disk, renamed over the old file, and the folder synced. Returns the error text, empty on
    // success; on failure the old file is untouched and the temporary file removed.
    static std::string Replace(const std::filesystem::path& file, const std::string& text);

    // The first of candidate(1), candidate(2), ... that names nothing yet; empty when none of the
    // first 10,000 is free.
    static std::filesystem::path FirstFreeName(const std::function<std::filesystem::path(int)>& candidate);
};

}  // namespace platform
