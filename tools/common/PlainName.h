#pragma once

#include <algorithm>
#include <string_view>

namespace tools {

// The rule for names in the builders' tables that become file names, scene object names and store
// keys: letters, digits, "_" and "-", never empty. Such a name can never lead a path out of the
// folder it is written into.
class PlainName {
  public:
    static bool Is(std::string_view name) {
        return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-';
        });
    }
    // How the rule reads in an error line.
    static constexpr const char* kRule = "letters, digits, \"_\" and \"-\" only";
};

}  // namespace tools
