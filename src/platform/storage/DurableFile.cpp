#include "platform/storage/DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

// "<name>.saving-<process id>-XXXXXX.tmp": the six characters make the name unique, the process id
// tells later whether its writer may still be at work.
constexpr std::string_view kTempMarker = ".saving-";
constexpr std::string_view kTempEnding = ".tmp";
constexpr std::size_t kUniqueLength = 6;
// Long names are cut in the temporary name, so that it stays within the length a name may have.
constexpr std::size_t kLongestNamePart = 200;
// A temporary file this old is no save at work, whatever process now has its writer's id.
constexpr auto kStaleAge = std::chrono::hours(1);

std::string WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

// Closes a file descriptor when it goes out of scope.
class OpenFile {
  public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ >= 0) close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Why a file of this kind and size is not one to read or append to; empty when it is.
std::string Refusal(const struct stat& st, std::size_t maxBytes) {
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return "it is larger than " + std::to_string(maxBytes) + " bytes";
    return {};
}

// Opens a regular file of at most `maxBytes`. What is in its place is looked at before it is
// opened, and what was opened after: a FIFO would hold a plain open until another process came,
// and a device would give bytes for ever. Never waits (O_NONBLOCK, which regular files ignore).
int OpenRegular(const fs::path& file, int flags, std::size_t maxBytes, std::string& error) {
    struct stat st {};
    if (stat(file.c_str(), &st) == 0) {
        error = Refusal(st, maxBytes);
        if (!error.empty()) return -1;
    } else if (errno != ENOENT || (flags & O_CREAT) == 0) {
        error = std::strerror(errno);
        return -1;
    }
    const int fd = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    error = fstat(fd, &st) == 0 ? Refusal(st, maxBytes) : std::strerror(errno);
    if (error.empty()) return fd;
    close(fd);
    return -1;
}

// Reads at most `count` bytes into `out`; the error text, empty on success.
std::string ReadUpTo(int fd, std::size_t count, std::string& out) {
    out.clear();
    char buffer[1 << 16];
    while (out.size() < count) {
        const ssize_t n = read(fd, buffer, std::min(sizeof buffer, count - out.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return {};
}

// Writes a new temporary file beside `file`, whose path goes to `temp`, through `write`, and
// forces it to the disk; the error text, empty on success.
std::string WriteTemporary(const fs::path& file, const DurableFile::Writer& write, fs::path& temp) {
    const std::string name = file.filename().string().substr(0, kLongestNamePart);
    std::string pattern =
        (file.parent_path() / (name + std::string(kTempMarker) + std::to_string(getpid()) + "-" +
                               std::string(kUniqueLength, 'X') + std::string(kTempEnding)))
            .string();
    const int fd = mkstemps(pattern.data(), static_cast<int>(kTempEnding.size()));
    if (fd < 0) return std::strerror(errno);
    temp = pattern;
    std::FILE* out = fdopen(fd, "wb");
    if (out == nullptr) {
        std::string error = std::strerror(errno);
        close(fd);
        return error;
    }
    std::string error = write(out);
    if (std::fflush(out) != 0 && error.empty()) error = std::strerror(errno);
    if (fsync(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (std::fclose(out) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

// Makes a rename inside the folder durable too (best effort: some file systems refuse it).
void SyncFolder(const fs::path& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The id of the process that wrote a temporary file, or none when the name is not one of ours.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.ends_with(kTempEnding)) return std::nullopt;
    name.remove_suffix(kTempEnding.size());
    const auto marker = name.rfind(kTempMarker);
    if (marker == std::string_view::npos || marker == 0) return std::nullopt;
    const std::string_view rest = name.substr(marker + kTempMarker.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    const bool shaped =
        ec == std::errc() && pid > 0 && end + 1 + kUniqueLength == rest.data() + rest.size() && *end == '-';
    return shaped ? std::optional<pid_t>(pid) : std::nullopt;
}

bool IsOld(const fs::directory_entry& entry) {
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    return !ec && fs::file_time_type::clock::now() - written > kStaleAge;
}

bool IsStale(const fs::directory_entry& entry, pid_t writer) {
    return (kill(writer, 0) != 0 && errno == ESRCH) || IsOld(entry);
}

// Pictures were once saved through "<name>.png.tmp", a name that does not say who wrote it: such a
// file is a cut save once it is as old as any save at work could be.
bool IsOldPictureTemporary(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return name.ends_with(".png.tmp") && name.find(kTempMarker) == std::string::npos && IsOld(entry);
}

}  // namespace

std::string DurableFile::Read(const fs::path& file, std::string& out, std::size_t maxBytes) {
    std::string error;
    const OpenFile in(OpenRegular(file, O_RDONLY, maxBytes, error));
    if (in.fd() < 0) return error;
    error = ReadUpTo(in.fd(), maxBytes + 1, out);
    // A file that grew while it was read stays within the bound too.
    if (error.empty() && out.size() > maxBytes)
        error = "it is larger than " + std::to_string(maxBytes) + " bytes";
    return error;
}

std::string DurableFile::ReadFirst(const fs::path& file, std::size_t count, std::string& out,
                                   std::size_t maxBytes) {
    std::string error;
    const OpenFile in(OpenRegular(file, O_RDONLY, maxBytes, error));
    return in.fd() < 0 ? error : ReadUpTo(in.fd(), count, out);
}

std::string DurableFile::Append(const fs::path& file, const std::string& text, std::size_t maxBytes) {
    std::string error;
    const OpenFile out(OpenRegular(file, O_WRONLY | O_APPEND | O_CREAT, maxBytes, error));
    if (out.fd() < 0) return error;
    return WriteAll(out.fd(), text);
}

std::string DurableFile::Replace(const fs::path& file, const std::string& text) {
    return Replace(file, [&](std::FILE* out) {
        return std::fwrite(text.data(), 1, text.size(), out) == text.size() ? std::string()
                                                                            : std::strerror(errno);
    });
}

std::string DurableFile::Replace(const fs::path& file, const Writer& write) {
    fs::path temp;
    std::string error = WriteTemporary(file, write, temp);
    std::error_code ec;
    if (error.empty()) {
        fs::rename(temp, file, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        if (!temp.empty()) fs::remove(temp, ec);
        return error;
    }
    SyncFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
    SyncToStorage();
    return {};
}

void DurableFile::SyncToStorage() {
#if defined(__EMSCRIPTEN__)
    EM_ASM({
        if (Module["syncStorage"]) Module["syncStorage"]();
    });
#endif
}

std::vector<fs::path> DurableFile::RemoveStaleTemporaries(const fs::path& folder, int depth) {
    std::vector<fs::path> removed;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it.depth() >= depth) it.disable_recursion_pending();
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const auto writer = WriterOf(it->path().filename().string());
        const bool cut = writer ? IsStale(*it, *writer) : IsOldPictureTemporary(*it);
        if (cut && fs::remove(it->path(), entryError)) removed.push_back(it->path());
    }
    return removed;
}

fs::path DurableFile::FirstFreeName(const std::function<fs::path(int)>& candidate) {
    std::error_code ec;
    for (int n = 1; n <= 10000; ++n) {
        fs::path name = candidate(n);
        if (fs::symlink_status(name, ec).type() == fs::file_type::not_found) return name;
    }
    return {};
}

}  // namespace platform
