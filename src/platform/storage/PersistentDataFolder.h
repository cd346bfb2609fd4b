#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/World.h"

namespace platform {

// The folder where the game keeps what it writes on the device: the preference file, outfit and
// colouring files. By default it lies under the user's XDG data home; the command line (and tests)
// may name another. The folder is created when missing, and the temporary files of saves cut short
// by a crash are removed from it.
class PersistentDataFolder final : public WorldService {
  public:
    static constexpr const char* kGameFolderName = "dressup";
    // How many folders down saved files lie: a colouring is scene/kind/item.json.
    static constexpr int kSavedFolderDepth = 2;

    // Reads an environment variable; none when it is not set.
    using Environment = std::function<const char*(const char* name)>;

    // With an empty `chosen` path the folder is the default one for the process's environment.
    PersistentDataFolder(World& world, const std::filesystem::path& chosen);

    const std::filesystem::path& path() const { return path_; }

    // $XDG_DATA_HOME/dressup when that is an absolute path, else $HOME/.local/share/dressup; empty
    // when neither names an absolute folder.
    static std::filesystem::path DefaultPath(const Environment& env);

  private:
    std::filesystem::path path_;
};

}  // namespace platform
