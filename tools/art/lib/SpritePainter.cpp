/*
 * Turns a sprite's list of JSON elements into one Drawing by looking up a painter function for
 * each element's type. The table of painters is filled once, on first use, and is only read
 * afterwards. Elements are painted in list order, so later ones lie on top.
 */
#include "SpritePainter.h"

#include <fmt/format.h>

#include "BackgroundPainter.h"
#include "Style.h"

namespace art {

const SpritePainter& SpritePainter::Standard() {
    static const SpritePainter painter = [] {
        SpritePainter p;
        AddUiPainters(p);
        AddEffectPainters(p);
        AddMapPainters(p);
        AddMatch3Painters(p);
        return p;
    }();
    return painter;
}

// Adding a type again replaces its earlier painter, so the order of the families in Standard()
// decides which one wins.
void SpritePainter::Add(const std::string& type, SpriteElementPainter painter) {
    painters_[type] = std::move(painter);
}

const SpriteElementPainter* SpritePainter::Find(const std::string& type) const {
    const auto it = painters_.find(type);
    return it == painters_.end() ? nullptr : &it->second;
}

Box SpritePainter::FrameOf(const SpriteData& sprite) {
    const double w = sprite.width / style::kPixelsPerUnit / 2;
    const double h = sprite.height / style::kPixelsPerUnit / 2;
    return Box::FromCorners({-w, -h}, {w, h});
}

Drawing SpritePainter::Paint(const SpriteData& sprite, const ArtData& data) {
    const Box frame = FrameOf(sprite);
    const SpriteContext context{data};
    Drawing d;
    int index = 0;
    for (const auto& j : sprite.elements) {
        // An entry that is not an object gets an empty type and so ends in the DataError below,
        // with its index.
        const std::string type = j.is_object() ? j.value("type", "") : "";
        const SpriteElementPainter* painter = Standard().Find(type);
        // The table comes first: a background element of the same name is used only if no painter
        // is registered.
        if (!painter && !BackgroundPainter::Knows(type))
            throw DataError(fmt::format("element {}: unknown type \"{}\"", index, type));
        try {
            const Element element(j, data.palette, frame);
            if (painter) {
                (*painter)(d, element, context);
            } else {
                BackgroundPainter::PaintElement(type, element, d);
            }
        } catch (const DataError& e) {
            throw DataError(fmt::format("element {} ({}): {}", index, type, e.what()));
        }
        ++index;
    }
    return d;
}

}  // namespace art
