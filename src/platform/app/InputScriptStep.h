#pragma once

#include <string>

#include "platform/core/Input.h"
#include "platform/math/Vector2.h"

namespace platform {

// One step of an input script (see docs/input-scripts.md): what it does, and the line it came from.
struct InputScriptStep {
    enum class Kind { Wait, Press, Move, Release, Tap, Drag, Key, Screenshot, Quit };

    // Where the pointer goes: screen pixels from the bottom left, fractions of the main camera's
    // view, or a point of a named scene object (its position, or `value` in its own coordinates)
    // seen through the main camera.
    struct Point {
        enum class Kind { None, Pixels, Viewport, Object };
        Kind kind = Kind::None;
        Vector2 value;
        std::string object;
    };

    struct Duration {
        enum class Unit { Frames, Seconds };
        Unit unit = Unit::Frames;
        double amount = 0.0;
    };

    Kind kind = Kind::Wait;
    int line = 0;
    Point point;        // press, move, tap, the start of a drag; a release without one stays where it is
    Point to;           // the end of a drag
    Duration duration;  // wait, drag
    Key key = Key::None;
    std::string fileName;  // screenshot, with its .png extension
};

}  // namespace platform
