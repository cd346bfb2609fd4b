#pragma once

#include <functional>
#include <string>

#include "Body.h"
#include "Drawing.h"
#include "Look.h"

namespace art {

// An item as worn: the part drawn in its kind's order and, for items that reach behind the
// figure (long hair, a hat's brim, a cape, a tail), the part drawn behind the body.
struct ItemArt {
    Drawing front;
    Drawing back;
};

// Draws one cut of an item (a bob, a T-shirt, wellies) fitted to a figure, in a look's colours.
using Cut = std::function<ItemArt(const Body& body, const Look& look)>;

}  // namespace art
