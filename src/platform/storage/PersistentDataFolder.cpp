#include "platform/storage/PersistentDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/storage/DurableFile.h"

namespace platform {
namespace {

// An absolute folder named by a variable; relative values are ignored, as the XDG rules ask.
std::filesystem::path AbsoluteFrom(const char* value) {
    if (value == nullptr || *value == '\0') return {};
    std::filesystem::path p(value);
    return p.is_absolute() ? p : std::filesystem::path();
}

// The home folder from the user database, for processes started without $HOME.
const char* HomeFromPasswd() {
    const passwd* pw = getpwuid(getuid());
    return pw != nullptr ? pw->pw_dir : nullptr;
}

}  // namespace

std::filesystem::path PersistentDataFolder::DefaultPath(const Environment& env) {
    if (auto dataHome = AbsoluteFrom(env("XDG_DATA_HOME")); !dataHome.empty())
        return dataHome / kGameFolderName;
    if (auto home = AbsoluteFrom(env("HOME")); !home.empty())
        return home / ".local" / "share" / kGameFolderName;
    return {};
}

PersistentDataFolder::PersistentDataFolder(World& world, const std::filesystem::path& chosen) {
    std::error_code ec;
    path_ = chosen.empty() ? chosen : std::filesystem::absolute(chosen, ec);
    if (path_.empty()) {
        path_ = DefaultPath([](const char* name) -> const char* {
            if (std::string_view(name) == "HOME" && std::getenv("HOME") == nullptr) return HomeFromPasswd();
            return std::getenv(name);
        });
    }
    if (path_.empty()) {
        path_ = std::filesystem::current_path(ec) / (std::string(kGameFolderName) + "-data");
        world.log().EngineError(
            "no home folder is known (set HOME or XDG_DATA_HOME); keeping the game's data in " +
            path_.string());
    }
    std::filesystem::create_directories(path_, ec);
    if (ec || !std::filesystem::is_directory(path_, ec)) {
        world.log().EngineError("cannot create the data folder " + path_.string() + ": " + ec.message() +
                                "; nothing the game saves will be kept (choose another with --data-dir)");
        return;
    }
    // Saves write a temporary file first; a game killed in the middle of one leaves it behind.
    const auto removed = DurableFile::RemoveStaleTemporaries(path_, kSavedFolderDepth);
    if (!removed.empty()) {
        const std::size_t n = removed.size();
        world.log().EngineInfo("removed the temporary files of " + std::to_string(n) +
                               (n == 1 ? " save" : " saves") + " cut short, such as " +
                               removed.front().string());
    }
}

}  // namespace platform
