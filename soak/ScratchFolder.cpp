/*
 * Makes a uniquely named folder below the system's temporary one, or exits with code 2.
 */
#include "ScratchFolder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace soak {

std::filesystem::path MakeScratchFolder(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp writes the real name over the X's in `pattern` itself.
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror(("cannot make a folder like " + pattern).c_str());
        std::exit(2);
    }
    return pattern;
}

}  // namespace soak
