/*
 * Resolves an item's colours and builds the shapes its cuts are made of. The editable flag decides
 * whether fixed colours and prints are neutralised; the shape builders take colours already
 * resolved.
 */
#include "Look.h"

#include <cmath>

namespace art {

Colour Look::Fixed(Colour c) const {
    if (!editable_) return c;
    // Lightness kept, squeezed into the light end so that a tint still reads on it.
    const double luminance = (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 255.0;
    // Black gives 150 and white 250. The green {123, 211, 137} has luminance 0.733 and becomes
    // {223, 223, 219}.
    const int grey = static_cast<int>(std::lround(150 + 100 * luminance));
    return {grey, grey, grey - 4, c.a};
}

Pattern Look::Print() const {
    Pattern p = pattern_;
    if (editable_) {
        // Only the print's opacity survives, so a faint print stays faint under a tint.
        p.colour = style::kEditableSecond.WithAlpha(pattern_.colour.a);
        p.accent = style::kEditableDetail;
    }
    return p;
}

Shape Look::Cloth(Outline outline, Colour colour, bool printed) const {
    Shape s = Shape::Filled(std::move(outline), colour);
    if (printed) s.pattern = Print();
    s.shaded = true;
    s.stroke = style::kInk;
    s.strokeWidth = style::kInkWidth;
    return s;
}

Shape Look::Trim(Outline outline, Colour colour) const {
    Shape s = Shape::Filled(std::move(outline), colour);
    s.stroke = style::kInk;
    s.strokeWidth = style::kDetailInkWidth;
    return s;
}

Shape Look::Seam(Outline line) const {
    return Shape::Line(std::move(line), style::kInk, style::kDetailInkWidth);
}

}  // namespace art
