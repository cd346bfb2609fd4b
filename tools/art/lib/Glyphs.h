#pragma once

#include <string>

#include "Drawing.h"
#include "UiShapes.h"

namespace art {

// The pictures on buttons and badges (home, trash, pencil, tick, coin, padlock, ...), drawn in a
// box of about ±0.5 placed by `place`. `main` is the glyph's own colour (white on a coloured
// button), `accent` the colour of its details.
class Glyphs {
  public:
    // Throws DataError for an unknown glyph name.
    static void Add(Drawing& d, const std::string& name, ui::Place place, Colour main, Colour accent);
};

}  // namespace art
