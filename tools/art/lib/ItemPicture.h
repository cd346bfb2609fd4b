#pragma once

#include <string>

#include "ArtData.h"
#include "Drawing.h"
#include "ItemArt.h"

namespace art {

// A wardrobe item drawn whole (its back part under its front), in its own colours and on its
// character's figure coordinates; for pictures of items outside the wardrobe (kind buttons, icons,
// portraits). Throws DataError for an unknown item.
Drawing ItemPicture(const ArtData& data, const std::string& itemName);
// The same as worn: the part in front of the figure and the part behind it.
ItemArt WornItem(const ArtData& data, const std::string& itemName);

// `drawing` scaled to fit a box of `size` centred on `at`.
Drawing FittedInto(const Drawing& drawing, Vec2 at, Vec2 size);

}  // namespace art
