#pragma once

namespace platform {

// Whether this build can start threads. A browser build without them (no shared memory) cannot:
// work that would go to another thread runs on the calling one there, at the point it is waited for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kCanStartThreads = false;
#else
inline constexpr bool kCanStartThreads = true;
#endif

}  // namespace platform
