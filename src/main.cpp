#include "Game.h"
#include "platform/app/App.h"
#include "platform/app/AppOptions.h"

int main(int argc, char** argv) {
    platform::AppOptions options;
    if (auto exitCode = platform::AppOptions::Parse(argc, argv, options)) return *exitCode;
    platform::App app(std::move(options));
    game::InstallGame(app.world());
    return app.Run();
}
