#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Reading and replacing small files so that a crash never leaves a half-written one, and finding
// a free name beside a damaged file to keep it under.
class DurableFile {
  public:
    // The largest file the game reads back or appends to in its data folder: its records are a few
    // kilobytes, so anything near this size is no file of the game's.
    static constexpr std::size_t kLargestFile = 8u << 20;

    // The whole content of a regular file of at most `maxBytes`; the error text, empty on success
    // ("it is not a regular file", "it is larger than 8388608 bytes"). A FIFO, a device or a folder
    // in the file's place is refused without being read or waited for.
    static std::string Read(const std::filesystem::path& file, std::string& out,
                            std::size_t maxBytes = kLargestFile);

    // The first `count` bytes (fewer when the file is shorter) of a regular file of at most
    // `maxBytes`, with the same checks as Read.
    static std::string ReadFirst(const std::filesystem::path& file, std::size_t count, std::string& out,
                                 std::size_t maxBytes = kLargestFile);

    // Appends the text to a regular file (made when missing) while it stays within `maxBytes`;
    // the error text, empty on success. Like Read, it never opens anything but a regular file.
    static std::string Append(const std::filesystem::path& file, const std::string& text,
                              std::size_t maxBytes = kLargestFile);

    // Replaces the content through a new temporary file beside it, named after the file and the
    // process, unique to this save ("prefs.json.saving-4242-k3Xq9Z.tmp"): written, flushed to the
    // disk, renamed over the old file, and the folder synced. Games saving into one folder at once
    // never share a temporary file. Returns the error text, empty on success; on failure the old
    // file is untouched and the temporary file removed.
    static std::string Replace(const std::filesystem::path& file, const std::string& text);
    // The same with content that `write` puts into the open temporary file, returning its error
    // text (empty on success); the file is flushed and synced after it.
    using Writer = std::function<std::string(std::FILE*)>;
    static std::string Replace(const std::filesystem::path& file, const Writer& write);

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
