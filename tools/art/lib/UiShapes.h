#pragma once

#include <vector>

#include "Drawing.h"
#include "Motifs.h"
#include "Style.h"

namespace art::ui {

inline constexpr Colour kWhite{255, 255, 255, 1};
// How far a button's face sits above its lip, so that it looks raised.
inline constexpr double kFaceLift = 0.04;

// Places a design drawn in a box of about ±0.5 at `at`, `size` times as large.
struct Place {
    Vec2 at;
    double size = 1;

    Vec2 operator()(double x, double y) const { return at + Vec2{x, y} * size; }
    double operator()(double length) const { return length * size; }
};

inline Colour Darker(Colour c, double t) {
    return c.Mix(style::kInk, t);
}
inline Colour Lighter(Colour c, double t) {
    return c.Mix(kWhite, t);
}

// A shaded shape with the house ink outline.
inline Shape Inked(Outline outline, Colour colour, bool shaded = true, double ink = style::kInkWidth) {
    Shape s = Shape::Filled(std::move(outline), colour);
    s.shaded = shaded;
    s.stroke = style::kInk;
    s.strokeWidth = ink;
    return s;
}
// A flat shape without ink: highlights, glows, soft parts.
inline Shape Flat(Outline outline, Colour colour) {
    return Shape::Filled(std::move(outline), colour);
}
// A thick line of colour with ink along both sides; `ink` is the width of each ink edge.
void AddThickLine(Drawing& d, const Outline& line, Colour colour, double width,
                  double ink = style::kInkWidth);
// Several thick lines whose ink lies under all of their colour, so that where they cross they
// read as one shape.
void AddThickLines(Drawing& d, const std::vector<Outline>& lines, Colour colour, double width,
                   double ink = style::kInkWidth);
// The soft white shine on the upper part of a round or rounded shape.
void AddGloss(Drawing& d, Vec2 centre, double halfWidth, double halfHeight, double opacity = 0.4);
// A rectangle with fully rounded ends.
Outline Pill(Vec2 centre, double width, double height);
// A rounded rectangle, as a pill when its corners are rounded by half its shorter side.
Outline RoundedBox(Vec2 centre, double width, double height, double round);
// A fill from `top` at the top of `box` to `bottom` at its foot.
Paint VerticalGradient(const Box& box, Colour top, Colour bottom);
// A soft round glow: `colour` in the middle fading out at `radius`.
Shape Glow(Vec2 centre, double radius, Colour colour, double opacity = 0.6);
// An outline turned by `degrees` about `pivot`.
Outline Turned(const Outline& outline, Vec2 pivot, double degrees);
// Points every `step` along a closed outline, from its first corner on: stitches, lights.
std::vector<Vec2> PointsAlong(const Outline& outline, double step);
// A capsule from `a` to `b` (the centres of its round ends) with half-width `r`.
Outline Capsule(Vec2 a, Vec2 b, double r);

}  // namespace art::ui
