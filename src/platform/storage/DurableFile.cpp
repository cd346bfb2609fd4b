#include "platform/storage/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Writes the text to a file and forces it to the disk; the error text on failure.
std::string WriteDurably(const fs::path& file, const std::string& text) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return std::strerror(errno);
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         fsync(fileno(f)) == 0;
    const int err = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) return std::strerror(written ? errno : err);
    return {};
}

// Makes a rename inside the folder durable too (best effort: some file systems refuse it).
void SyncFolder(const fs::path& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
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
    fs::path temp = file;
    temp += ".tmp";
    std::string error = WriteDurably(temp, text);
    std::error_code ec;
    if (error.empty()) {
        fs::rename(temp, file, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        if (fs::is_regular_file(temp, ec)) fs::remove(temp, ec);
        return error;
    }
    SyncFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
    return {};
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
