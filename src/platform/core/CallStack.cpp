/*
 * Turns the current call stack into indented text lines where the backtrace headers exist, and
 * returns a fixed note elsewhere.
 */
#include "platform/core/CallStack.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#if __has_include(<execinfo.h>) && __has_include(<cxxabi.h>)
#include <cxxabi.h>
#include <execinfo.h>
#define DRESSUP_HAS_BACKTRACE 1
#endif

namespace platform {
namespace {

#ifdef DRESSUP_HAS_BACKTRACE
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// "binary(_ZN4game3FooEv+0x1c) [0x...]" becomes "game::Foo() in binary".
std::string Describe(std::string_view symbol) {
    const auto open = symbol.find('(');
    // In "app(_Z3foov+0x1c)" the bracket is at 3 and the plus at 11, so the name is the 7
    // characters from 4. Without a bracket this search starts past the end and finds nothing
    // either.
    const auto plus = symbol.find('+', open);
    // A frame with no symbol name, such as "app(+0x1c)", is returned as it stands.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1)
        return std::string(symbol);
    const std::string mangled(symbol.substr(open + 1, plus - open - 1));
    int status = 0;
    // The demangler allocates its result with malloc, hence the free. Plain C names fail to
    // demangle and are kept unchanged.
    std::unique_ptr<char, FreeDeleter> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status));
    const std::string function = status == 0 && name ? std::string(name.get()) : mangled;
    return function + " in " + std::string(symbol.substr(0, open));
}
#endif

}  // namespace

std::string CallStack::Text(int skip) {
#ifdef DRESSUP_HAS_BACKTRACE
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // The array and its strings are one malloc block, so a single free releases both.
    std::unique_ptr<char*, FreeDeleter> symbols(backtrace_symbols(frames, count));
    if (!symbols) return "(the call stack cannot be read)\n";
    std::string text;
    // The first frame is this function.
    for (int i = 1 + skip; i < count; ++i)
        text += "  at " + Describe(symbols.get()[i]) + "\n";
    return text;
#else
    (void)skip;
    return "(the call stack is not available on this platform)\n";
#endif
}

}  // namespace platform
