/*
 * Turns the command line into an AppOptions, or into an exit code when the program should stop
 * before anything runs. Parse describes the options to CLI11, which runs a validator on each
 * checked value and then writes it to the field it is bound to. Values whose field has another
 * shape, such as an optional, an inverted flag or an enum, go through locals and are copied once
 * parsing has succeeded. App then reads the result, and moduleSettings() picks out the part that
 * the modules need.
 */
#include "platform/app/AppOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <iostream>
#include <limits>
#include <vector>

#include "platform/app/App.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/storage/PersistentDataFolder.h"

namespace platform {
namespace {

// Scene names become file names in the scene folder, so they may not lead out of it.
const CLI::Validator kSceneName(
    [](std::string& name) -> std::string {
        // The character set has no slash, so a name stays a single path component, and the ban on
        // a leading dot refuses "..". An empty name is refused too, although an empty scene field
        // is how "not given" is stored.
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

const CLI::Validator kPngFile(
    [](std::string& path) -> std::string {
        // The extension is compared in lower case, so "shot.PNG" passes. A bare ".png" is refused,
        // because std::filesystem takes it as a file name without an extension.
        std::string ext = std::filesystem::path(path).extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        return ext == ".png" ? "" : "a screenshot is a PNG file; give a path ending in .png";
    },
    "PATH.png");

const CLI::Validator kFolder(
    [](std::string& path) -> std::string {
        if (path.empty()) return "an empty name is no folder; leave out --data-dir for the default one";
        std::error_code ec;
        // A path that does not exist yet passes; only something that exists and is not a folder is
        // refused.
        const bool isFile = std::filesystem::exists(path, ec) && !std::filesystem::is_directory(path, ec);
        return isFile ? path + " is a file; give a folder (it is made when missing)" : "";
    },
    "DIR");

const CLI::Validator kFileName(
    [](std::string& path) -> std::string {
        std::error_code ec;
        // Refuses existing folders only. Whether the file can really be written shows when the
        // report is written at exit, as App::kExitStatsFailed.
        return std::filesystem::is_directory(path, ec)
                   ? path + " is a folder; give a file name, like stats.json"
                   : "";
    },
    "FILE");

// A number in the given range, whose message says the range in words: CLI11's own range check
// would write the largest double out in full.
template <class Number>
CLI::Validator NumberIn(Number lowest, Number highest, const std::string& expected) {
    // The lambda captures by value because the validator outlives this call, and with it the
    // reference `expected`.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            Number value{};
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // All the text must be used up, so "12x" fails on `stop == end`, and a number too
            // large for the type fails on `error`. For floats "nan" parses, but fails both range
            // comparisons.
            const bool fits = error == std::errc() && stop == end && value >= lowest && value <= highest;
            return fits ? "" : text + " is not " + expected;
        },
        "");
}

// The -1 that means "no limit" in AppOptions cannot be typed; leaving the option out is the way to
// get it. 0 is valid and ends the run before its first step.
const CLI::Validator kFrameCount =
    NumberIn(0, std::numeric_limits<int>::max(), "a number of frames; give a whole number, 0 or more");
const CLI::Validator kSeed = NumberIn(std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(),
                                      "a seed; give a whole number from 0 to 18446744073709551615");
// 0 lies outside the range because a fixedDeltaTime of 0 means that frames follow the wall clock.
const CLI::Validator kFrameTime =
    NumberIn(0.0001f, 1.0f, "a frame time; give a number of seconds from 0.0001 to 1");

// "a", "a or b", "a, b or c".
std::string OneOf(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // With three words, i = 1 adds ", " and i = 2, the last, adds " or ", which gives "a, b or
        // c". With two words only " or " is used.
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += words[i];
    }
    return out;
}

// The languages with their codes, "English (en), Russian (ru) or Spanish (es)".
std::string LanguageList(std::span<const std::string_view> languages) {
    std::vector<std::string> named;
    for (const std::string_view name : languages) {
        // A name that has no known code is listed without the brackets.
        const auto code = DeviceLanguage::CodeOf(name);
        named.push_back(std::string(name) + (code ? " (" + *code + ")" : ""));
    }
    return OneOf(named);
}

// A --lang value is a language name in any case ("russian"), or a code or locale of it ("ru",
// "pt_BR.UTF-8"); with `languages` given it must be one of them.
CLI::Validator LanguageCheck(std::span<const std::string_view> languages) {
    const std::string expected = languages.empty()
                                     ? "a language name, code or locale, such as Russian, ru or ru_RU.UTF-8"
                                     : "a language the game plays; give " + LanguageList(languages) +
                                           ", by name, code or a locale such as ru_RU.UTF-8";
    // Own copies of the names, so that the lambda holds no view into the caller's array.
    const std::vector<std::string> played(languages.begin(), languages.end());
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            // The text is tried as a language name first, then as a code or locale. Either way the
            // result is the device's own name, so "ru" is compared as "Russian", and the entries
            // of `languages` must be spelled that way to match. `text` itself is left alone: the
            // option keeps what the user typed.
            auto name = DeviceLanguage::CanonicalName(text);
            if (!name) name = DeviceLanguage::NameOfLocale(text);
            const bool taken =
                name && (played.empty() || std::find(played.begin(), played.end(), *name) != played.end());
            return taken ? "" : "\"" + text + "\" is not " + expected;
        },
        "");
}

std::string LanguageHelp(std::span<const std::string_view> languages) {
    return "Play in this language" + (languages.empty() ? std::string() : ": " + LanguageList(languages)) +
           ", by name, code or a locale such as ru_RU.UTF-8 (default: the desktop's)";
}

std::string DataFolderHelp() {
    const std::string_view folder = PersistentDataFolder::kGameFolderName;
    return fmt::format(
        "Keep saved games, settings and screenshots in this folder (default: "
        "~/.local/share/{}, or $XDG_DATA_HOME/{} when that is set)",
        folder, folder);
}

// Every refusal in one line, which names the option and what it takes.
std::string OneLineFailure(const CLI::App*, const CLI::Error& e) {
    return std::string(e.what()) + " (--help lists the options)\n";
}

}  // namespace

// This is a snapshot. App may still switch `headless` on when there is no display, so it calls
// this only after that check.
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

std::optional<int> AppOptions::Parse(int argc, const char* const* argv, AppOptions& options,
                                     std::span<const std::string_view> languages) {
    return Parse(argc, argv, options, std::cout, std::cerr, languages);
}

// Fields of options that are not given keep the values the caller put in `o`, except vsync and
// ads, which are set on every successful parse. After a refusal `o` may be partly filled and
// should not be used.
std::optional<int> AppOptions::Parse(int argc, const char* const* argv, AppOptions& o, std::ostream& out,
                                     std::ostream& err, std::span<const std::string_view> languages) {
    CLI::App cli{"Dress-Up Town: a dress-up game for young children"};
    cli.failure_message(OneLineFailure);
    cli.add_option("--data-dir", o.dataDir, DataFolderHelp())->check(kFolder);
    cli.add_option("--lang", o.language, LanguageHelp(languages))->check(LanguageCheck(languages));
    std::uint64_t seed = 0;
    // Checked as digits first: a bare unsigned conversion would wrap "-1" into a huge seed.
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed of the random numbers (default: from the clock)")->check(kSeed);
    cli.add_option("--scene", o.scene, "Start in this scene (default: the first of the build list)")
        ->check(kSceneName);
    cli.add_flag("--headless", o.headless, "Run without a window and without sound");
    cli.add_option("--frames", o.frames, "Quit after this many frames (0 or more)")->check(kFrameCount);
    cli.add_option("--fixed-dt", o.fixedDeltaTime,
                   "Make every frame last exactly this many seconds (from 0.0001 to 1)")
        ->check(kFrameTime);
    // Only the file's existence is checked here. Errors inside the script surface when App loads
    // it, and end with the same exit code as a bad option.
    cli.add_option("--script", o.script, "Play this input script (see docs/input-scripts.md), then quit")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot, "Save a screenshot to this PNG file at exit")
        ->check(kPngFile);
    cli.add_option("--log-file", o.logFile, "Also append the whole log to this file");
    cli.add_flag("--verbose", o.verbose,
                 "Show the log's information lines on the terminal too, not only its warnings and errors");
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
    // The numbers come from App's constants, so the help follows any change to them. A bad script
    // shares kExitUsage and so has no line of its own.
    cli.footer(
        fmt::format("Exit codes:\n"
                    "  {}  done\n"
                    "  {}  a screenshot could not be written\n"
                    "  {}  a bad option, or an input script with errors; nothing ran\n"
                    "  {}  the start scene did not load\n"
                    "  {}  a script step could not run (an object that is not there)\n"
                    "  {}  the frame-time report (--stats) could not be written",
                    App::kExitOk, App::kExitScreenshotFailed, App::kExitUsage, App::kExitNoStartScene,
                    App::kExitScriptStepFailed, App::kExitStatsFailed));
    try {
        // CLI11 throws for --help as well; cli.exit then prints the help to `out` and returns 0,
        // while real errors go to `err`.
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11's own exit codes tell its kinds of fault apart; the program has one for them all.
        return cli.exit(e, out, err) == 0 ? App::kExitOk : App::kExitUsage;
    }
    // Counting the option tells "--seed 0" from no seed at all; without one the optional is left
    // as it was, and when empty App seeds the world from the clock.
    if (seedOption->count() > 0) o.seed = seed;
    // This one field governs both the modules' vsync setting and the 60 frames a second cap in
    // App::Run.
    o.vsync = !noVsync;
    o.ads = DesktopAdsModeFromName(ads).value_or(DesktopAdsMode::Ok);
    return std::nullopt;
}

}  // namespace platform
