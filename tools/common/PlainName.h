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
    // Plain names separated by "/": a path that stays inside the folder it starts from.
    static bool IsPath(std::string_view path) {
        for (std::size_t start = 0;;) {
            const std::size_t end = path.find('/', start);
            if (!Is(path.substr(start, end == std::string_view::npos ? end : end - start))) return false;
            if (end == std::string_view::npos) return true;
            start = end + 1;
        }
    }
    // How the rules read in an error line.
    static constexpr const char* kRule = "letters, digits, \"_\" and \"-\" only";
    static constexpr const char* kPathRule =
        "plain names (letters, digits, \"_\" and \"-\") separated by \"/\"";
};

}  // namespace tools
