#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ArtData.h"
#include "Drawing.h"

namespace art {

// Paints a background from its list of elements (sky, hills, houses, trees, stars, plain shapes,
// ...), each a small JSON object with a "type". Coordinates are world units with the origin at the
// background's centre. An unknown type or a bad field throws DataError naming the element.
class BackgroundPainter {
  public:
    static Drawing Paint(const BackgroundData& background, const std::map<std::string, Colour>& palette);
    // Whether `type` is an element of backgrounds, and painting one such element onto `drawing`.
    static bool Knows(const std::string& type);
    static void PaintElement(const std::string& type, const class Element& element, Drawing& drawing);
};

}  // namespace art
