/*
 * Parses the options, builds the app, installs the game into its world and returns the exit code.
 */
#include "Game.h"
#include "platform/app/App.h"
#include "platform/app/AppOptions.h"

int main(int argc, char** argv) {
    // Taken before parsing, so the start time given to the app covers it.
    const auto started = platform::FrameTimeReport::Clock::now();
    platform::AppOptions options;
    if (auto exitCode = platform::AppOptions::Parse(argc, argv, options, game::Languages())) return *exitCode;
    platform::App app(std::move(options), started);
    game::InstallGame(app.world());
    return app.Exit(app.Run());
}
