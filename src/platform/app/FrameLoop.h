#pragma once

#include <functional>

namespace platform {

// Runs the program's frames. On the desktop it is a loop on this thread, kept to about 60 frames a
// second where asked. In the browser the page asks for a frame each time it is about to be drawn
// (it paces them); no frame is made while the tab is hidden, so the game pauses there and goes on
// where it was. There Run never returns, and the run ends inside it through `exit`.
class FrameLoop {
  public:
    struct Steps {
        std::function<bool()> frame;    // makes one frame; false once the run is over
        std::function<int()> finish;    // after the last frame: the run's exit code
        std::function<int(int)> exit;   // where Run cannot return: ends the run with the exit code
        std::function<void()> resumed;  // the first frame after a pause (the page was hidden)
    };

    // `paced`: wait out the rest of about 1/60 s after each frame (a window that waits for the
    // display's refresh may not be paced by it). In the browser the loop goes on using `steps`
    // after Run has left, so they must outlive the run.
    static int Run(const Steps& steps, bool paced);
};

}  // namespace platform
