/*
 * Measures a stack of shapes and makes moved and scaled copies of it, leaving the original as it
 * was.
 */
#include "Drawing.h"

namespace art {

Box Drawing::Bounds() const {
    Box box;
    for (const Shape& s : shapes_) {
        const double reach = s.stroke ? s.strokeWidth / 2 : 0;
        const Box b = s.outline.Bounds();
        if (!b.Empty()) box.Add(b.Grown(reach));
    }
    return box;
}

Drawing Drawing::Transformed(double scale, Vec2 offset) const {
    const auto move = [&](Vec2 p) { return p * scale + offset; };
    Drawing out;
    for (Shape s : shapes_) {
        s.outline = s.outline.Mapped(move);
        s.pattern.spacing *= scale;
        if (s.fill && s.fill->gradient) {
            Gradient& g = *s.fill->gradient;
            g.from = move(g.from);
            g.to = move(g.to);
            g.radius *= scale;
        }
        out.Add(std::move(s));
    }
    return out;
}

}  // namespace art
