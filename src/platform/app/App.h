#pragma once

#include <memory>

#include "platform/app/AppOptions.h"
#include "platform/core/World.h"

namespace platform {

// The running program: a world set up from the command line, and the loop that steps it.
class App {
  public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    World& world() { return *world_; }
    // Steps frames until the frame limit is reached or the program is asked to quit.
    int Run();
    void RequestQuit() { quit_ = true; }

  private:
    AppOptions options_;
    std::unique_ptr<World> world_;
    bool quit_ = false;
};

}  // namespace platform
