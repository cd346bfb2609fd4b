/*
 * Returns a safe name untouched and percent-escapes the rest, character by character, into a
 * single path part.
 */
#include "util/SafeFileName.h"

#include <cstdio>

namespace game {
namespace {

// The length is spelled out because the literal alone would end at the NUL and drop it from the
// set.
constexpr std::string_view kUnsafeCharacters{"/\\\0", 3};

bool IsDotName(std::string_view name) {
    return name == "." || name == "..";
}

std::string Escaped(char c) {
    char buf[4];
    // The cast keeps a negative char from widening to eight hex digits; "%", two digits and the
    // terminator fill buf exactly.
    std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
    return buf;
}

}  // namespace

bool SafeFileName::IsSafe(std::string_view objectName) {
    return !objectName.empty() && !IsDotName(objectName) &&
           objectName.find_first_of(kUnsafeCharacters) == std::string_view::npos;
}

std::string SafeFileName::Of(std::string_view objectName) {
    if (IsSafe(objectName)) return std::string(objectName);
    if (objectName.empty()) return "%";
    const bool escapeDots = IsDotName(objectName);
    std::string out;
    for (char c : objectName) {
        const bool escape =
            c == '%' || (escapeDots && c == '.') || kUnsafeCharacters.find(c) != std::string_view::npos;
        out += escape ? Escaped(c) : std::string(1, c);
    }
    return out;
}

}  // namespace game
