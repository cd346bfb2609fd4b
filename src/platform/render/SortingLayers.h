#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

// The named, ordered list of sorting layers: a renderer on a later layer draws over every renderer
// on an earlier one. Read from a JSON file:
//
//     { "layers": ["Background", "Default", "Foreground", "UI"] }
//
// "Default" is always there; a name the list does not know draws on "Default", with one error line.
class SortingLayers {
  public:
    static constexpr const char* kDefault = "Default";

    SortingLayers();
    // Reads the list; a missing or damaged file gives an error line and keeps "Default" and "UI".
    void Load(const std::filesystem::path& file, Log& log);
    void Set(std::vector<std::string> names);

    const std::vector<std::string>& names() const { return names_; }
    // The place of a layer in the list; an unknown name counts as "Default".
    int IndexOf(std::string_view name, Log* log = nullptr) const;

  private:
    std::vector<std::string> names_;
    int defaultIndex_ = 0;
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
