#include "platform/storage/DurableFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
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
    return fsync(fd) == 0 ? std::string() : std::strerror(errno);
}

// Writes the text to a new temporary file beside `file`, whose path goes to `temp`, and forces it
// to the disk; the error text, empty on success.
std::string WriteTemporary(const fs::path& file, const std::string& text, fs::path& temp) {
    const std::string name = file.filename().string().substr(0, kLongestNamePart);
    std::string pattern =
        (file.parent_path() / (name + std::string(kTempMarker) + std::to_string(getpid()) + "-" +
                               std::string(kUniqueLength, 'X') + std::string(kTempEnding)))
            .string();
    const int fd = mkstemps(pattern.data(), static_cast<int>(kTempEnding.size()));
    if (fd < 0) return std::strerror(errno);
    temp = pattern;
    std::string error = WriteAll(fd, text);
    if (close(fd) != 0 && error.empty()) error = std::strerror(errno);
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

bool IsStale(const fs::directory_entry& entry, pid_t writer) {
    if (kill(writer, 0) != 0 && errno == ESRCH) return true;
    std::error_code ec;
    const auto written = entry.last_write_time(ec);
    return !ec && fs::file_time_type::clock::now() - written > kStaleAge;
}

}  // namespace

bool DurableFile::ReadAll(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return !in.bad();
}

std::string DurableFile::Replace(const fs::path& file, const std::string& text) {
    fs::path temp;
    std::string error = WriteTemporary(file, text, temp);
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
        if (writer && IsStale(*it, *writer) && fs::remove(it->path(), entryError))
            removed.push_back(it->path());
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
