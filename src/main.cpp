#include "GameComponents.h"
#include "platform/app/App.h"
#include "platform/app/AppOptions.h"

int main(int argc, char** argv) {
    platform::AppOptions options;
    if (auto exitCode = platform::AppOptions::Parse(argc, argv, options)) return *exitCode;
    platform::App app(std::move(options));
    game::RegisterGameComponents(app.world().componentTypes());
    return app.Run();
}
