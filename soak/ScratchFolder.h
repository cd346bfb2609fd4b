#pragma once

#include <filesystem>
#include <string_view>

namespace soak {

// A new, empty folder under the temporary folder, named "<prefix>-XXXXXX"; ends the program with
// a message when none can be made.
std::filesystem::path MakeScratchFolder(std::string_view prefix);

}  // namespace soak
