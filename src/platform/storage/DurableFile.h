#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Reading and replacing small files so that a crash never leaves a half-written one, and finding
// a free name beside a damaged file to keep it under.
class DurableFile {
  public:
    // The whole content; false when the file cannot be read.
    static bool ReadAll(const std::filesystem::path& file, std::string& out);

    // Replaces the content through a new temporary file beside it, named after the file and the
    // process, unique to this save ("prefs.json.saving-4242-k3Xq9Z.tmp"): written, flushed to the
    // disk, renamed over the old file, and the folder synced. Games saving into one folder at once
    // never share a temporary file. Returns the error text, empty on success; on failure the old
    // file is untouched and the temporary file removed.
    static std::string Replace(const std::filesystem::path& file, const std::string& text);

    // Sends what was saved on to lasting storage where the files themselves are not it: in the
    // browser the page keeps the data folder in its IndexedDB and writes it there a moment later.
    // Replace does this itself; other durable saves call it once their file is in place.
    static void SyncToStorage();

    // Removes the temporary files of saves that were cut short (their process has gone, or they
    // are an hour old) in the folder and `depth` levels of folders below it; the paths removed.
    static std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                                     int depth);

    // The first of candidate(1), candidate(2), ... that names nothing yet; empty when none of the
    // first 10,000 is free.
    static std::filesystem::path FirstFreeName(const std::function<std::filesystem::path(int)>& candidate);
};

}  // namespace platform
