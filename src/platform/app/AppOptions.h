#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What the command line of the executable asks for.
struct AppOptions {
    bool headless = false;
    int frames = -1;            // below zero: run until asked to quit
    float fixedDeltaTime = 0;   // 0: frames follow the wall clock
    std::optional<std::uint64_t> seed;
    std::string logFile;
    std::string dataDir;   // empty: the user's data folder
    std::string language;  // empty: from the desktop locale

    // Parses the command line. Returns the exit code when the program should stop at once
    // (after --help, or on a bad option, with the message already printed).
    static std::optional<int> Parse(int argc, char** argv, AppOptions& out);
};

}  // namespace platform
