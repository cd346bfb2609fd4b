#pragma once

#include <string>

namespace platform {

// The calls that led here, one per line, innermost first, with demangled names where the
// platform can tell them; for error lines that must say where a bad call came from.
class CallStack {
  public:
    // `skip` leaves out that many of the innermost frames (the callers that only report).
    static std::string Text(int skip = 0);
};

}  // namespace platform
