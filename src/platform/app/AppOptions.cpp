#include "platform/app/AppOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <iostream>

#include "platform/app/App.h"

namespace platform {
namespace {

// Scene names become file names in the scene folder, so they may not lead out of it.
const CLI::Validator kSceneName(
    [](std::string& name) -> std::string {
        const bool plain =
            !name.empty() && name.front() != '.' && std::all_of(name.begin(), name.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == ' ' ||
                       c == '.';
            });
        return plain
                   ? ""
                   : "a scene name has letters, digits, spaces, '_', '-' and '.' only, like Game_Character1";
    },
    "NAME");

const CLI::Validator kLanguage(
    [](std::string& lang) -> std::string {
        const bool plain = !lang.empty() && std::all_of(lang.begin(), lang.end(), [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.' ||
                   c == '@';
        });
        return plain ? "" : "give a language name or a locale, like Russian or ru_RU";
    },
    "LANG");

const CLI::Validator kPngFile(
    [](std::string& path) -> std::string {
        std::string ext = std::filesystem::path(path).extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        return ext == ".png" ? "" : "a screenshot is a PNG file; give a path ending in .png";
    },
    "PATH.png");

const CLI::Validator kFolder(
    [](std::string& path) -> std::string {
        if (path.empty()) return "an empty name is no folder; leave out --data-dir for the default one";
        std::error_code ec;
        const bool isFile = std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
        return isFile ? path + " is a file; give a folder (it is made when missing)" : "";
    },
    "DIR");

const CLI::Validator kFileName(
    [](std::string& path) -> std::string {
        std::error_code ec;
        return std::filesystem::is_directory(path, ec)
                   ? path + " is a folder; give a file name, like stats.json"
                   : "";
    },
    "FILE");

}  // namespace

ModuleSettings AppOptions::moduleSettings() const {
    ModuleSettings s;
    s.headless = headless;
    s.dataDir = dataDir;
    s.language = language;
    s.vsync = vsync;
    // Headless runs show nothing between their screenshots.
    s.fillUnseenFrames = !headless;
    s.ads = ads;
    return s;
}

std::optional<int> AppOptions::Parse(int argc, const char* const* argv, AppOptions& options) {
    return Parse(argc, argv, options, std::cout, std::cerr);
}

std::optional<int> AppOptions::Parse(int argc, const char* const* argv, AppOptions& o, std::ostream& out,
                                     std::ostream& err) {
    CLI::App cli{"Dress-Up Town: a dress-up game for young children"};
    cli.add_option("--data-dir", o.dataDir, "Keep saved games, settings and screenshots in this folder")
        ->check(kFolder);
    cli.add_option("--lang", o.language, "Play in this language (default: the desktop's)")->check(kLanguage);
    std::uint64_t seed = 0;
    // Checked as a number first: a bare unsigned conversion would wrap "-1" into a huge seed.
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random numbers (default: from the clock)")
                           ->check(CLI::NonNegativeNumber);
    cli.add_option("--scene", o.scene, "Start in this scene (default: the first of the build list)")
        ->check(kSceneName);
    cli.add_flag("--headless", o.headless, "Run without a window and without sound");
    cli.add_option("--frames", o.frames, "Quit after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--fixed-dt", o.fixedDeltaTime, "Make every frame last exactly this many seconds")
        ->check(CLI::Range(0.0001f, 1.0f));
    cli.add_option("--script", o.script, "Play this input script (see docs/input-scripts.md), then quit")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot, "Save a screenshot to this PNG file at exit")
        ->check(kPngFile);
    cli.add_option("--log-file", o.logFile, "Also append the log to this file");
    cli.add_option("--stats", o.statsFile,
                   "At exit write the frame times to this file as one JSON object: the first frame's "
                   "time from the start, then the mean, median, 99th percentile and worst of the later "
                   "frames' own work in ms, the frame count and the peak memory")
        ->check(kFileName);
    bool noVsync = false;
    cli.add_flag("--no-vsync", noVsync,
                 "Make frames as fast as they can be: no waiting for the display's refresh and no cap "
                 "of 60 frames a second (for measuring)");
    std::string ads = "ok";
    cli.add_option("--ads", ads,
                   "How the test advertisements behave: ok, fail-load (every load fails), fail-show (every "
                   "show fails) or slow (loads take 4 s)")
        ->check(CLI::IsMember({"ok", "fail-load", "fail-show", "slow"}));
    cli.add_flag("--debug-keys", o.debugKeys,
                 "Turn on the developer's keys, which are off otherwise: Z clears every stored key "
                 "(coins, level, purchases, settings), Q adds coins, A shows the hair panel, 1 hides "
                 "objects for screenshots");
    cli.footer(
        fmt::format("Exit codes:\n"
                    "  {}  done\n"
                    "  {}  a screenshot could not be written\n"
                    "  {}  the input script has errors; nothing ran\n"
                    "  {}  the start scene did not load\n"
                    "  {}  a script step could not run (an object that is not there)\n"
                    "  {}  the frame-time report (--stats) could not be written",
                    App::kExitOk, App::kExitScreenshotFailed, App::kExitBadScript, App::kExitNoStartScene,
                    App::kExitScriptStepFailed, App::kExitStatsFailed));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e, out, err);
    }
    if (seedOption->count() > 0) o.seed = seed;
    o.vsync = !noVsync;
    o.ads = DesktopAdsModeFromName(ads).value_or(DesktopAdsMode::Ok);
    return std::nullopt;
}

}  // namespace platform
