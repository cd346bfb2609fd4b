#pragma once

#include <string>
#include <string_view>

namespace game {

// Turns a scene object name into one part of a file path that stays inside its folder: outfit and
// colouring files are named after objects, and a name must never lead out of the data folder.
//
// A name that is already safe comes back exactly as it is, so that files saved under it still
// match. A name that holds a folder separator ("/" or "\"), a NUL, or that is empty, "." or ".."
// is escaped: each of those characters, and each "%", becomes "%" and two hex digits ("a/b" gives
// "a%2Fb"), the dots of "." and ".." likewise, and the empty name gives "%". Different escaped
// names never meet; only a safe name that literally spells an escape ("a%2Fb") shares its file
// with the name it spells.
class SafeFileName {
  public:
    static std::string Of(std::string_view objectName);

  private:
    static bool IsSafe(std::string_view objectName);
};

}  // namespace game
