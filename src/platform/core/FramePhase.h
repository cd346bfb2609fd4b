#pragma once

namespace platform {

// The places in a frame where engine services hook in, in frame order (see World::Step).
enum class FramePhase {
    BeginFrame,  // the frame boundary: a scene that was asked for replaces the active one
    ReadInput,   // backends (window, input script) queue the frame's input, applied right after
    Physics,     // the physics step and its contact callbacks
    Ui,          // the UI event system: presses, drags and clicks on UI elements, before collider callbacks
    Tweens,      // tweens and animators advance
    Draw,        // the picture of the frame
    Persist,     // stored state is written if it changed
};

}  // namespace platform
