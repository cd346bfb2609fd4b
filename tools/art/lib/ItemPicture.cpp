/*
 * Turns an item's name into a drawing: the item's data selects a cut and fills a Look, and the cut
 * is run on the owner's body. ItemPicture then flattens both parts, back first so that the front
 * covers it. FittedInto works on any drawing.
 */
#include "ItemPicture.h"

#include <fmt/format.h>

#include <algorithm>

#include "CutLibrary.h"
#include "Look.h"

namespace art {

ItemArt WornItem(const ArtData& data, const std::string& itemName) {
    const auto [character, item] = data.FindItem(itemName);
    if (!item) throw DataError(fmt::format("no item \"{}\"", itemName));
    const Cut* cut = CutLibrary::Standard().Find(item->kind, item->cut);
    const Look look(item->main, item->second, item->detail, item->pattern, item->variant, false);
    return (*cut)(Body(character->shape), look);
}

Drawing ItemPicture(const ArtData& data, const std::string& itemName) {
    const ItemArt art = WornItem(data, itemName);
    Drawing whole = art.back;
    whole.Append(art.front);
    return whole;
}

Drawing FittedInto(const Drawing& drawing, Vec2 at, Vec2 size) {
    const Box bounds = drawing.Bounds();
    if (bounds.Empty()) return drawing;
    // The smaller ratio keeps proportions: 2 by 4 into 1 by 1 scales by 0.25.
    const double scale = std::min(size.x / bounds.Width(), size.y / bounds.Height());
    return drawing.Transformed(scale, at - bounds.Centre() * scale);
}

}  // namespace art
