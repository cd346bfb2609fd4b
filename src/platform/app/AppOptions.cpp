#include "platform/app/AppOptions.h"

#include <CLI/CLI.hpp>

namespace platform {

std::optional<int> AppOptions::Parse(int argc, char** argv, AppOptions& out) {
    CLI::App cli{"Dress-Up Town: a dress-up game for young children"};
    cli.add_flag("--headless", out.headless, "Run without a window and without sound");
    cli.add_option("--frames", out.frames, "Quit after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--fixed-dt", out.fixedDeltaTime, "Make every frame last exactly this many seconds")
        ->check(CLI::PositiveNumber);
    std::uint64_t seed = 0;
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random numbers (default: from the clock)");
    cli.add_option("--log-file", out.logFile, "Also append the log to this file");
    cli.add_option("--data-dir", out.dataDir, "Keep preferences and saved files in this folder");
    cli.add_option("--lang", out.language, "Play in this language (a code such as ru, or a name)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (seedOption->count() > 0) out.seed = seed;
    return std::nullopt;
}

}  // namespace platform
