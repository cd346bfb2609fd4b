#pragma once

#include "Drawing.h"
#include "Look.h"

namespace art {

// Adds a shape and its mirror image about x = 0 (for the second sleeve, shoe, pocket, ...).
inline void AddPair(Drawing& d, Shape shape) {
    d.Add(shape);
    shape.outline = shape.outline.MirroredX();
    d.Add(std::move(shape));
}

inline Outline Segment(Vec2 a, Vec2 b) {
    return Outline::Open({{a, false}, {b, false}});
}
inline Outline Curve(Vec2 a, Vec2 middle, Vec2 b) {
    return Outline::Open({{a, false}, {middle, true}, {b, false}});
}

// A line of colour with an ink edge on both sides (glasses rims, straps, whiskers).
inline void AddInkedLine(Drawing& d, const Outline& line, Colour colour, double width) {
    d.Add(Shape::Line(line, style::kInk, width + 2 * style::kDetailInkWidth));
    d.Add(Shape::Line(line, colour, width));
}

// Round buttons down a line from `top`, `count` of them `step` apart.
inline void AddButtons(Drawing& d, const Look& look, Vec2 top, int count, double step, double radius = 0.05) {
    for (int i = 0; i < count; ++i)
        d.Add(look.Trim(Outline::Circle(top - Vec2{0, step * i}, radius), look.Detail()));
}

}  // namespace art
