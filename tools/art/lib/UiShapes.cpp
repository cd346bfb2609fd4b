/*
 * Builds the outlines, fills and highlights that painters combine into pictures. Some functions
 * return bare geometry, some return a fill or a finished shape, and the Add functions append
 * straight to the caller's Drawing, where later shapes cover earlier ones. Nothing is kept between
 * calls, so the only order that matters is the order of drawing.
 */
#include "UiShapes.h"

#include <cmath>

namespace art::ui {

void AddThickLine(Drawing& d, const Outline& line, Colour colour, double width, double ink) {
    AddThickLines(d, {line}, colour, width, ink);
}

// Each line is stroked twice on the same path: width 0.2 with ink 0.03 gives a 0.26 dark stroke
// under a 0.2 coloured one. Merging the two loops would lay a later line's ink across an earlier
// line's colour.
void AddThickLines(Drawing& d, const std::vector<Outline>& lines, Colour colour, double width, double ink) {
    for (const Outline& line : lines)
        d.Add(Shape::Line(line, style::kInk, width + 2 * ink));
    for (const Outline& line : lines)
        d.Add(Shape::Line(line, colour, width));
}

void AddGloss(Drawing& d, Vec2 centre, double halfWidth, double halfHeight, double opacity) {
    d.Add(Flat(Outline::Ellipse(centre, halfWidth, halfHeight, 12), kWhite.WithAlpha(opacity)));
}

Outline Pill(Vec2 centre, double width, double height) {
    // Each round end as a fine polygon: exact, and straight where the sides are.
    constexpr int kSteps = 16;
    const double r = std::min(width, height) / 2;
    // The offset from the middle to each end's centre: a 3 by 1 pill has r 0.5 and half {1, 0}.
    // Its first arc then runs from -90 to 90 degrees on the right, the second from 90 to 270 on
    // the left, and the polygon's joins form the straight sides.
    const Vec2 half = width >= height ? Vec2{width / 2 - r, 0} : Vec2{0, height / 2 - r};
    const double start = width >= height ? -90.0 : 0.0;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(centre + half + FromAngle(start + 180.0 * i / kSteps, r));
    for (int i = 0; i <= kSteps; ++i)
        points.push_back(centre - half + FromAngle(start + 180.0 + 180.0 * i / kSteps, r));
    return Outline::Polygon(points);
}

Outline RoundedBox(Vec2 centre, double width, double height, double round) {
    // The tolerance lets a radius computed as half the shorter side count as a full round despite
    // floating-point error.
    if (round >= std::min(width, height) / 2 - 1e-9) return Pill(centre, width, height);
    return motif::RoundedRect(centre, width, height, round);
}

Paint VerticalGradient(const Box& box, Colour top, Colour bottom) {
    Gradient g;
    g.from = {box.Centre().x, box.top};
    g.to = {box.Centre().x, box.bottom};
    g.stops = {{0, top}, {1, bottom}};
    return Paint{top, g};
}

Shape Glow(Vec2 centre, double radius, Colour colour, double opacity) {
    Shape s = Flat(Outline::Circle(centre, radius), colour);
    Gradient g;
    g.radial = true;
    g.from = centre;
    g.radius = radius;
    g.stops = {
        {0, colour.WithAlpha(opacity)}, {0.5, colour.WithAlpha(opacity * 0.45)}, {1, colour.WithAlpha(0)}};
    // Relies on Flat having set a fill; the gradient is added to it.
    s.fill->gradient = g;
    return s;
}

Outline Turned(const Outline& outline, Vec2 pivot, double degrees) {
    // Holds the cosine and sine of the angle, so a positive turn is anticlockwise: at 90 degrees,
    // pivot + {1, 0} goes to pivot + {0, 1}.
    const Vec2 c = FromAngle(degrees);
    return outline.Mapped([&](Vec2 p) {
        const Vec2 d = p - pivot;
        return pivot + Vec2{d.x * c.x - d.y * c.y, d.x * c.y + d.y * c.x};
    });
}

std::vector<Vec2> PointsAlong(const Outline& outline, double step) {
    std::vector<Vec2> found;
    const auto corners = outline.Flattened(12);
    double walked = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        const double length = (b - a).Length();
        // Carries the spacing over corners: with step 0.2 and a first side of 0.5, points fall at
        // 0, 0.2 and 0.4, and the next side starts at 0.1. The outer fmod turns a full step into 0
        // when a corner falls on a multiple, and the strict bound leaves a side's end to the next
        // side.
        for (double t = std::fmod(step - std::fmod(walked, step), step); t < length; t += step)
            found.push_back(Lerp(a, b, t / length));
        walked += length;
    }
    return found;
}

Outline Capsule(Vec2 a, Vec2 b, double r) {
    // The two centres must differ, since equal ones give a zero direction and the outline shrinks
    // to a point.
    const Vec2 along = (b - a).Normalised();
    const Vec2 across = along.Perpendicular() * r;
    const Vec2 out = along * r;
    // The cosine of 45 degrees, which puts the in-between nodes on the end circles.
    const double k = 0.7071;
    return Outline::Closed({{a - across, false},
                            {b - across, false},
                            {b - across * k + out * k, true},
                            {b + out, true},
                            {b + across * k + out * k, true},
                            {b + across, false},
                            {a + across, false},
                            {a + across * k - out * k, true},
                            {a - out, true},
                            {a - across * k - out * k, true}});
}

}  // namespace art::ui
