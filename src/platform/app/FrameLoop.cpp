#include "platform/app/FrameLoop.h"

#include <chrono>
#include <thread>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace platform {

#if defined(__EMSCRIPTEN__)

namespace {

// The page notes in "wasHidden" that it was hidden since the last frame.
bool PageHidden() {
    return EM_ASM_INT({ return document.hidden ? 1 : 0; }) != 0;
}

bool PageCameBack() {
    return EM_ASM_INT({
               const was = Module["wasHidden"];
               Module["wasHidden"] = false;
               return was ? 1 : 0;
           }) != 0;
}

void RunBrowserFrame(void* arg) {
    const auto& steps = *static_cast<const FrameLoop::Steps*>(arg);
    if (PageHidden()) return;
    if (PageCameBack() && steps.resumed) steps.resumed();
    if (steps.frame()) return;
    emscripten_cancel_main_loop();
    const int exitCode = steps.exit(steps.finish());
    // The page (and its tests) learn that the run is over.
    EM_ASM(
        {
            if (Module["runEnded"]) Module["runEnded"]($0);
        },
        exitCode);
}

}  // namespace

// The page calls the frame from its drawing loop. Leaving this function by the exception that
// emscripten_set_main_loop throws keeps its stack, and so `steps`, alive for the loop.
int FrameLoop::Run(const Steps& steps, bool /*paced*/) {
    emscripten_set_main_loop_arg(RunBrowserFrame, const_cast<Steps*>(&steps), 0, 1);
    return 0;
}

#else

int FrameLoop::Run(const Steps& steps, bool paced) {
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::microseconds(16667);
    for (;;) {
        const auto start = Clock::now();
        if (!steps.frame()) break;
        if (paced) std::this_thread::sleep_until(start + frameBudget);
    }
    return steps.finish();
}

#endif

}  // namespace platform
