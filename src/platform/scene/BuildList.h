#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

// The scenes of the build in order: a scene's build index is its place in the list. Kept as data
// in a file beside the scenes:
//
//     {"scenes": ["Map", "Game_Character1", "Game_Character2", "Game_Character3"]}
class BuildList {
  public:
    BuildList() = default;
    explicit BuildList(std::vector<std::string> names) : names_(std::move(names)) {}

    // The list in a file; a missing file is an empty list, a damaged one an empty list with an
    // error line.
    static BuildList Read(const std::filesystem::path& file, Log& log);

    int size() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& names() const { return names_; }
    // The index of a scene, or -1 when it is not in the list.
    int IndexOf(std::string_view name) const;
    // The scene at an index, or the empty text.
    std::string NameAt(int index) const;

  private:
    std::vector<std::string> names_;
};

}  // namespace platform
