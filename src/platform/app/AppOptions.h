#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/app/Modules.h"

namespace platform {

// What the command line of the executable asks for.
struct AppOptions {
    std::filesystem::path dataDir;  // empty: the user's data folder
    std::string language;           // empty: from the desktop locale
    std::optional<std::uint64_t> seed;
    std::string scene;  // the start scene; empty: the first scene of the build list
    bool headless = false;
    int frames = -1;           // below zero: run until asked to quit
    float fixedDeltaTime = 0;  // 0: frames follow the wall clock
    std::filesystem::path script;
    std::filesystem::path screenshot;  // written at exit
    std::string logFile;
    bool verbose = false;             // the log's information lines on the terminal too
    std::filesystem::path statsFile;  // the frame-time report, written at exit
    bool vsync = true;                // false: frames as fast as they can be made
    DesktopAdsMode ads = DesktopAdsMode::Ok;

    // What the modules take from the command line.
    ModuleSettings moduleSettings() const;

    // Parses the command line. Returns the exit code when the program should stop at once: 0
    // after --help, App::kExitUsage on a bad option, with its one line already written to `err`.
    // `languages` are the ones the game plays, by the names the device gives them ("Russian"); a
    // --lang of any other is refused. Without them any language the device knows is taken.
    static std::optional<int> Parse(int argc, const char* const* argv, AppOptions& options,
                                    std::span<const std::string_view> languages = {});
    static std::optional<int> Parse(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                    std::ostream& err, std::span<const std::string_view> languages = {});
};

}  // namespace platform
