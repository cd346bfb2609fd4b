/*
 * Turns a background's list of JSON elements into one Drawing. Paint walks the list in order,
 * looks each element's type up in the Painters table and calls the painter found there with the
 * drawing and an Element that joins the JSON, the palette and the frame. Painters keep no state
 * between calls; they read their settings from the Element and append shapes, so the order of
 * adding decides what covers what. Positions are in world units with y pointing up, and for trees,
 * houses and other standing things `at` is the point on the ground.
 */
#include "BackgroundPainter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "CutHelpers.h"
#include "Element.h"
#include "Motifs.h"

namespace art {

namespace {

// Backgrounds are softer than figures: no dark ink, only an edge a little darker than the fill.
Shape Soft(Outline outline, Colour colour) {
    Shape s = Shape::Filled(std::move(outline), colour);
    // The edge width is a fixed 0.06 units and does not follow an element's size, so the outline
    // looks relatively heavier on small shapes.
    s.stroke = colour.Mix({60, 40, 70, 1}, 0.3).WithAlpha(0.55);
    s.strokeWidth = 0.06;
    return s;
}

Shape Flat(Outline outline, Colour colour) {
    return Shape::Filled(std::move(outline), colour);
}

Outline Rect(Vec2 centre, double w, double h, double round = 0) {
    return motif::RoundedRect(centre, w, h, round);
}

// A wavy band from height y (with bumps `height` tall) down to the bottom of the frame.
Outline Wavy(const Box& frame, double y, double height, int waves, double phase) {
    // Two sharp corners below the frame come first, right then left, so that the crest added from
    // left to right closes the band without crossing itself. The half unit of overshoot keeps the
    // edge line out of view at the sides and bottom.
    std::vector<Node> nodes{{{frame.right + 0.5, frame.bottom - 0.5}, false},
                            {{frame.left - 0.5, frame.bottom - 0.5}, false}};
    // Four points per wave meet the sine at its middle, top, middle and bottom when `phase` is 0;
    // three waves give 13 points. `phase` is in radians, and the points stay within height / 2 of
    // y.
    const int steps = waves * 4;
    for (int i = 0; i <= steps; ++i) {
        const double x = frame.left - 0.5 + (frame.Width() + 1) * i / steps;
        const double up = std::sin(phase + 2 * 3.14159265358979 * waves * i / steps) * height / 2;
        nodes.push_back({{x, y + up}, true});
    }
    return Outline::Closed(nodes);
}

// The same points every run: a small linear congruential generator.
class Scatter {
  public:
    // Multiplying spreads neighbouring seeds far apart, so seeds 1 and 2 do not start with nearly
    // equal states. The unsigned arithmetic wraps at 32 bits by definition.
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits are used because the low bits of such a generator repeat quickly. The
        // largest value is 16777215 / 16777216, so the result is at least 0 and always below 1.
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

  private:
    std::uint32_t state_;
};

using Painter = std::function<void(Drawing&, const Element&)>;

void Sky(Drawing& d, const Element& e) {
    const Box& f = e.frame();
    Shape s = Flat(Rect(f.Centre(), f.Width() + 0.2, f.Height() + 0.2), e.Paint("top"));
    Gradient g;
    g.from = {0, f.top};
    g.to = {0, f.bottom};
    g.stops = {{0, e.Paint("top")}, {1, e.Paint("bottom")}};
    s.fill->gradient = g;
    d.Add(s);
}

void Sun(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double r = e.Number("radius");
    const Colour c = e.Paint("colour");
    Shape glow = Flat(Outline::Circle(at, r * 2.4), c);
    Gradient g;
    g.radial = true;
    g.from = at;
    g.radius = r * 2.4;
    g.stops = {{0, c.WithAlpha(0.55)}, {0.45, c.WithAlpha(0.25)}, {1, c.WithAlpha(0)}};
    glow.fill->gradient = g;
    d.Add(glow);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays at 15, 45, up to 345 degrees. They start at 1.2 radii, which leaves a gap
        // around the disc.
        const Vec2 dir = FromAngle(15.0 + 30.0 * i);
        d.Add(Shape::Line(Segment(at + dir * (r * 1.2), at + dir * (r * 1.55)), c.WithAlpha(0.8), r * 0.12));
    }
    d.Add(Soft(Outline::Circle(at, r), c));
}

void Cloud(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    const Colour c = e.Paint("colour", {255, 255, 255, 1});
    const Colour shade = c.Mix({190, 210, 235, 1}, 0.5);
    // All shaded puffs, shifted a little right and down, are added before the first plain one. In
    // a single loop the shade of one puff would fall on the plain face of its neighbour. Without
    // edge lines the four circles read as one cloud.
    for (const auto& [offset, r] : std::vector<std::pair<Vec2, double>>{
             {{-0.55, -0.1}, 0.42}, {{0.0, 0.15}, 0.58}, {{0.55, -0.05}, 0.45}, {{0.95, -0.2}, 0.3}}) {
        d.Add(Flat(Outline::Circle(at + offset * s + Vec2{0.06, -0.08} * s, r * s), shade));
    }
    for (const auto& [offset, r] : std::vector<std::pair<Vec2, double>>{
             {{-0.55, -0.1}, 0.42}, {{0.0, 0.15}, 0.58}, {{0.55, -0.05}, 0.45}, {{0.95, -0.2}, 0.3}}) {
        d.Add(Flat(Outline::Circle(at + offset * s, r * s), c));
    }
}

void Hills(Drawing& d, const Element& e) {
    d.Add(
        Soft(Wavy(e.frame(), e.Number("y"), e.Number("height", 1), e.Count("waves", 3), e.Number("phase", 0)),
             e.Paint("colour")));
}

void Ground(Drawing& d, const Element& e) {
    const Box& f = e.frame();
    const double y = e.Number("y");
    Shape s = Flat(Outline::Polygon({{f.left - 0.2, f.bottom - 0.2},
                                     {f.right + 0.2, f.bottom - 0.2},
                                     {f.right + 0.2, y},
                                     {f.left - 0.2, y}}),
                   e.Paint("colour"));
    // `near` falls back to `colour`, and the gradient is added only when the two differ. It runs
    // from the ground's upper edge at y down to the frame's bottom, where `near` is reached.
    if (const Colour near = e.Paint("near", e.Paint("colour")); !(near == e.Paint("colour"))) {
        Gradient g;
        g.from = {0, y};
        g.to = {0, f.bottom};
        g.stops = {{0, e.Paint("colour")}, {1, near}};
        s.fill->gradient = g;
    }
    d.Add(s);
}

void Tree(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    const Colour leaves = e.Paint("leaves");
    // `at` is the foot: the trunk is centred at 0.7 and 1.4 tall, so it runs from 0 to 1.4 times
    // the size. The lowest crown circle reaches down to 0.9 and covers its upper end, and the
    // crown ends at 2.95.
    d.Add(Soft(Rect(at + Vec2{0, 0.7} * s, 0.32 * s, 1.4 * s, 0.08 * s), e.Paint("trunk")));
    for (const auto& [offset, r] : std::vector<std::pair<Vec2, double>>{
             {{-0.5, 1.6}, 0.62}, {{0.5, 1.6}, 0.62}, {{0, 2.2}, 0.75}, {{0, 1.45}, 0.55}}) {
        d.Add(Soft(Outline::Circle(at + offset * s, r * s), leaves));
    }
    d.Add(Flat(Outline::Circle(at + Vec2{-0.25, 2.45} * s, 0.22 * s), leaves.Mix({255, 255, 255, 1}, 0.35)));
    if (e.Flag("apples")) {
        for (const Vec2 p : {Vec2{-0.5, 1.5}, Vec2{0.4, 1.9}, Vec2{0.1, 1.35}, Vec2{-0.1, 2.3}}) {
            d.Add(Soft(Outline::Circle(at + p * s, 0.11 * s), {255, 90, 95, 1}));
        }
    }
}

void Pine(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    const Colour c = e.Paint("colour");
    d.Add(Soft(Rect(at + Vec2{0, 0.3} * s, 0.3 * s, 0.6 * s), e.Paint("trunk")));
    for (int i = 0; i < 3; ++i) {
        // `base` and `w` already include the size, so they are not scaled again below. With size 1
        // the tiers start at 0.5, 1.25 and 2.0 and are 1.2 tall, so each overlaps the one beneath
        // by 0.45.
        const double base = (0.5 + 0.75 * i) * s;
        const double w = (1.2 - 0.28 * i) * s;
        d.Add(Soft(Outline::Polygon({at + Vec2{-w, base}, at + Vec2{w, base}, at + Vec2{0, base + 1.2 * s}}),
                   c));
        if (e.Flag("snow")) {
            d.Add(Flat(Outline::Polygon({at + Vec2{-w * 0.35, base + 0.8 * s},
                                         at + Vec2{w * 0.35, base + 0.8 * s}, at + Vec2{0, base + 1.2 * s}}),
                       {255, 255, 255, 1}));
        }
    }
}

void House(Drawing& d, const Element& e) {
    const Vec2 at = e.At();  // middle of the ground line
    const double w = e.Number("width", 3);
    const double h = e.Number("height", 2.4);
    const Colour window = e.Paint("window", {200, 235, 255, 1});
    d.Add(Soft(Rect(at + Vec2{0, h / 2}, w, h), e.Paint("wall")));
    d.Add(Soft(Outline::Closed({{at + Vec2{-w / 2 - 0.35, h - 0.05}, false},
                                {at + Vec2{w / 2 + 0.35, h - 0.05}, false},
                                {at + Vec2{0, h + w * 0.5}, false}}),
               e.Paint("roof")));
    // Door and windows keep a fixed size whatever the house measures; only the windows' places
    // follow it. At width 3 the windows begin 0.55 from the middle and the door ends at 0.375.
    // Below a width of about 2.42 their sides would pass the door's.
    d.Add(Soft(Rect(at + Vec2{0, 0.65}, 0.75, 1.3, 0.3), e.Paint("door")));
    d.Add(Flat(Outline::Circle(at + Vec2{0.2, 0.6}, 0.06), {255, 210, 63, 1}));
    for (double side : {-1.0, 1.0}) {
        const Vec2 c = at + Vec2{side * w * 0.3, h * 0.62};
        d.Add(Soft(Rect(c, 0.7, 0.7, 0.1), window));
        d.Add(Flat(Rect(c, 0.06, 0.7), {255, 255, 255, 0.8}));
        d.Add(Flat(Rect(c, 0.7, 0.06), {255, 255, 255, 0.8}));
    }
    d.Add(Soft(Outline::Circle(at + Vec2{0, h + w * 0.2}, 0.28), window));
}

void Flowers(Drawing& d, const Element& e) {
    const double y = e.Number("y");
    const double step = e.Number("step", 0.8);
    const double s = e.Number("size", 1);
    const auto colours = e.Paints("colours");
    int i = 0;
    // The tiny tolerance keeps a last flower that should stand exactly on `to` from being lost to
    // rounding; 0 to 4 in steps of 0.8 gives six.
    for (double x = e.Number("from"); x <= e.Number("to") + 1e-9; x += step, ++i) {
        const double lift = (i % 3) * 0.12 * s;
        const Vec2 head{x, y + 0.45 * s + lift};
        d.Add(Shape::Line(Segment({x, y}, head), {90, 170, 90, 1}, 0.06 * s));
        d.Add(
            Flat(motif::Drop({x, y + 0.15 * s}, {x + 0.25 * s, y + 0.3 * s}, 0.12 * s), {110, 190, 100, 1}));
        d.Add(Soft(motif::Flower(head, 0.22 * s), colours[static_cast<std::size_t>(i) % colours.size()]));
        d.Add(Flat(Outline::Circle(head, 0.08 * s), {255, 210, 63, 1}));
    }
}

void Fence(Drawing& d, const Element& e) {
    const double y = e.Number("y");
    const Colour c = e.Paint("colour");
    const double from = e.Number("from");
    const double to = e.Number("to");
    // The rails go in first so the pickets cover them. They reach 0.1 past `from` and `to`, less
    // than the 0.16 half width of a picket, so the first picket hides the left end.
    d.Add(Soft(Rect({(from + to) / 2, y + 0.55}, to - from + 0.2, 0.16), c));
    d.Add(Soft(Rect({(from + to) / 2, y + 0.25}, to - from + 0.2, 0.16), c));
    for (double x = from; x <= to + 1e-9; x += 0.55) {
        d.Add(
            Soft(Outline::Polygon(
                     {{x - 0.16, y}, {x + 0.16, y}, {x + 0.16, y + 0.8}, {x, y + 0.98}, {x - 0.16, y + 0.8}}),
                 c));
    }
}

void Box2(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    // `size` is read as a point whose x and y are the width and height, and `at` is the centre.
    const Vec2 size = e.At("size");
    const Outline o = Rect(at, size.x, size.y, e.Number("round", 0));
    d.Add(e.Flag("flat") ? Flat(o, e.Paint("colour")) : Soft(o, e.Paint("colour")));
}

void EllipseElement(Drawing& d, const Element& e) {
    const Vec2 r = e.At("radius");
    const Outline o = Outline::Ellipse(e.At(), r.x, r.y, 12);
    d.Add(e.Flag("flat") ? Flat(o, e.Paint("colour")) : Soft(o, e.Paint("colour")));
}

void ShapeElement(Drawing& d, const Element& e) {
    std::vector<Node> nodes;
    for (Vec2 p : e.Points("points"))
        nodes.push_back({p, e.Flag("smooth")});
    const Outline o = Outline::Closed(nodes);
    d.Add(e.Flag("flat") ? Flat(o, e.Paint("colour")) : Soft(o, e.Paint("colour")));
}

void LineElement(Drawing& d, const Element& e) {
    std::vector<Node> nodes;
    for (Vec2 p : e.Points("points"))
        nodes.push_back({p, e.Flag("smooth")});
    d.Add(Shape::Line(Outline::Open(nodes), e.Paint("colour"), e.Number("width", 0.1)));
}

void Stripes(Drawing& d, const Element& e) {
    const Vec2 from = e.At("from");
    const Vec2 to = e.At("to");
    const double width = e.Number("width", 0.5);
    const double gap = e.Number("gap", 0.5);
    // The last stripe is cut at to.x instead of running past it: from 0 to 2.2 with width and gap
    // 0.5 gives 0 to 0.5, 1 to 1.5 and 2 to 2.2.
    for (double x = from.x; x < to.x; x += width + gap) {
        d.Add(Flat(Outline::Polygon({{x, from.y},
                                     {std::min(x + width, to.x), from.y},
                                     {std::min(x + width, to.x), to.y},
                                     {x, to.y}}),
                   e.Paint("colour")));
    }
}

// Calls `each` with a position in the area, a scale from 0.6 up to just under 1.4, and a running
// number. The two corners may come in either order. Three random values are drawn per item in a
// fixed order, so raising `count` keeps the earlier items where they were, while an extra draw in
// the loop would move the items after it.
template <typename F>
void Scattered(const Element& e, F&& each) {
    const auto area = e.Points("area");
    if (area.size() != 2) throw DataError("\"area\" needs two corners");
    Scatter scatter(static_cast<std::uint32_t>(e.Count("seed", 1)));
    const int count = e.Count("count", 20);
    for (int i = 0; i < count; ++i) {
        const double x = area[0].x + (area[1].x - area[0].x) * scatter.Next();
        const double y = area[0].y + (area[1].y - area[0].y) * scatter.Next();
        each(Vec2{x, y}, 0.6 + 0.8 * scatter.Next(), i);
    }
}

void Stars(Drawing& d, const Element& e) {
    const double size = e.Number("size", 0.15);
    const Colour c = e.Paint("colour");
    Scattered(e, [&](Vec2 at, double s, int i) {
        // Every third item, starting with the first, is a star and the others are small dots: 20
        // items give 7 stars and 13 dots.
        if (i % 3 == 0) {
            d.Add(Flat(motif::Star(at, size * s, 0.45), c));
        } else {
            d.Add(Flat(Outline::Circle(at, size * s * 0.35), c.WithAlpha(0.85)));
        }
    });
}

void Bubbles(Drawing& d, const Element& e) {
    const double size = e.Number("size", 0.2);
    const Colour c = e.Paint("colour", {255, 255, 255, 1});
    Scattered(e, [&](Vec2 at, double s, int) {
        // A faint fill with a stronger edge lets the scenery behind the bubble show through.
        Shape bubble = Shape::Filled(Outline::Circle(at, size * s), c.WithAlpha(0.18));
        bubble.stroke = c.WithAlpha(0.7);
        bubble.strokeWidth = 0.04;
        d.Add(bubble);
        d.Add(Flat(Outline::Circle(at + Vec2{-0.3, 0.3} * (size * s), size * s * 0.25), c.WithAlpha(0.8)));
    });
}

void Snowflakes(Drawing& d, const Element& e) {
    const double size = e.Number("size", 0.1);
    Scattered(e, [&](Vec2 at, double s, int) {
        d.Add(Flat(Outline::Circle(at, size * s), {255, 255, 255, 0.9}));
    });
}

void Rainbow(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double r = e.Number("radius");
    const double w = e.Number("width", 0.35);
    const auto colours = e.Paints("colours");
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The first colour is the outermost band and each next one lies further in by the band
        // width: radius 3 and width 0.35 give 3, 2.65 and 2.3.
        const double ri = r - w * static_cast<double>(i);
        std::vector<Node> arc;
        for (int k = 0; k <= 8; ++k)
            arc.push_back({at + FromAngle(180.0 - 22.5 * k, ri), k != 0 && k != 8});
        // Two percent of extra width makes neighbouring bands overlap, which hides hairline gaps
        // between them.
        d.Add(Shape::Line(Outline::Open(arc), colours[i], w * 1.02));
    }
}

void Castle(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    const Colour wall = e.Paint("wall");
    const Colour roof = e.Paint("roof");
    const Colour flag = e.Paint("flag", roof);
    d.Add(Soft(Rect(at + Vec2{0, 1.3} * s, 3.2 * s, 2.6 * s), wall));
    // The middle tower is the tall one, 4.0 against 3.2, and comes last so it stands over the
    // inner corners of the side roofs. Comparing with 0 is exact because the values are literals.
    // Its flagpole ends at 5.75 times the size.
    for (double x : {-1.2, 1.2, 0.0}) {
        const double h = x == 0 ? 4.0 : 3.2;
        const double w = x == 0 ? 1.2 : 0.95;
        d.Add(Soft(Rect(at + Vec2{x, h / 2} * s, w * s, h * s), wall));
        d.Add(Soft(Outline::Polygon({at + Vec2{x - w * 0.65, h} * s, at + Vec2{x + w * 0.65, h} * s,
                                     at + Vec2{x, h + 1.3} * s}),
                   roof));
        d.Add(Shape::Line(Segment(at + Vec2{x, h + 1.3} * s, at + Vec2{x, h + 1.75} * s), {120, 90, 110, 1},
                          0.05));
        d.Add(Soft(Outline::Polygon({at + Vec2{x, h + 1.75} * s, at + Vec2{x + 0.45, h + 1.62} * s,
                                     at + Vec2{x, h + 1.5} * s}),
                   flag));
        d.Add(Soft(Rect(at + Vec2{x, h - 0.9} * s, 0.3 * s, 0.5 * s, 0.15 * s), {255, 240, 180, 1}));
    }
    // The door has to follow the towers, since the middle one covers the wall where it goes.
    d.Add(Soft(Rect(at + Vec2{0, 0.6} * s, 0.9 * s, 1.2 * s, 0.45 * s), e.Paint("door", roof)));
}

void Mountain(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double w = e.Number("width");
    const double h = e.Number("height");
    d.Add(Soft(Outline::Closed(
                   {{at + Vec2{-w / 2, 0}, false}, {at + Vec2{w / 2, 0}, false}, {at + Vec2{0.08, h}, true}}),
               e.Paint("colour")));
    if (e.Flag("snow")) {
        // The cap shares the peak point of the mountain so their tips coincide. At 0.7 of the
        // height a straight slope lies 0.15 of the width from the middle, which is where the cap's
        // left corner sits.
        d.Add(Flat(Outline::Closed({{at + Vec2{-w * 0.15, h * 0.7}, false},
                                    {at + Vec2{-w * 0.05, h * 0.62}, true},
                                    {at + Vec2{w * 0.05, h * 0.7}, true},
                                    {at + Vec2{w * 0.16, h * 0.66}, false},
                                    {at + Vec2{0.08, h}, true}}),
                   {255, 255, 255, 1}));
    }
}

void Snowman(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    const Colour snow{255, 255, 255, 1};
    d.Add(Soft(Outline::Circle(at + Vec2{0, 0.6} * s, 0.65 * s), snow));
    d.Add(Soft(Outline::Circle(at + Vec2{0, 1.55} * s, 0.48 * s), snow));
    d.Add(Soft(Outline::Circle(at + Vec2{0, 2.3} * s, 0.36 * s), snow));
    d.Add(Flat(Outline::Polygon({at + Vec2{0, 2.32} * s, at + Vec2{0.45, 2.25} * s, at + Vec2{0, 2.22} * s}),
               {255, 159, 28, 1}));
    for (double x : {-0.12, 0.12})
        d.Add(Flat(Outline::Circle(at + Vec2{x, 2.42} * s, 0.045 * s), {74, 44, 64, 1}));
    // Added last to cover the joint: the head reaches down to 1.94, the body up to 2.03, and the
    // scarf spans 1.92 to 2.08.
    d.Add(Soft(Rect(at + Vec2{0, 2.0} * s, 0.9 * s, 0.16 * s, 0.08 * s), e.Paint("scarf")));
}

void Palm(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    const Vec2 top = at + Vec2{0.6, 3.2} * s;
    // A line has a single colour, so the darker, wider stroke beneath supplies the trunk's edge,
    // 0.05 times the size on each side. Both must use the same curve.
    d.Add(Shape::Line(Curve(at, at + Vec2{0.1, 1.8} * s, top), {150, 100, 70, 1}, 0.4 * s));
    d.Add(Shape::Line(Curve(at, at + Vec2{0.1, 1.8} * s, top), {190, 140, 90, 1}, 0.3 * s));
    for (int i = 0; i < 6; ++i) {
        // Leaves fan out from 15 to 165 degrees, and each tip is then lowered by half a unit times
        // the size, so the outer ones droop: at 15 degrees the tip is 0.39 - 0.5 = -0.11 from the
        // top.
        const double a = 15.0 + 30.0 * i;
        d.Add(Soft(motif::Drop(top, top + FromAngle(a, 1.5 * s) + Vec2{0, -0.5 * s}, 0.55 * s),
                   e.Paint("leaves")));
    }
    d.Add(Soft(Outline::Circle(top + Vec2{-0.1, -0.15} * s, 0.16 * s), {150, 100, 70, 1}));
}

void Seaweed(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double h = e.Number("height", 2);
    std::vector<Node> nodes;
    for (int i = 0; i <= 6; ++i)
        nodes.push_back({at + Vec2{(i % 2 == 0 ? -0.15 : 0.15), h * i / 6}, i != 0 && i != 6});
    d.Add(Shape::Line(Outline::Open(nodes), e.Paint("colour"), 0.22));
}

void Fish(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    const Colour c = e.Paint("colour");
    // The tail starts at 0.4, inside the body's half length of 0.5, and comes first so that the
    // body covers the joint. The fish looks left.
    d.Add(Soft(
        Outline::Polygon({at + Vec2{0.4, 0} * s, at + Vec2{0.75, 0.25} * s, at + Vec2{0.75, -0.25} * s}), c));
    d.Add(Soft(Outline::Ellipse(at, 0.5 * s, 0.32 * s), c));
    d.Add(Flat(Outline::Circle(at + Vec2{-0.25, 0.06} * s, 0.07 * s), {74, 44, 64, 1}));
}

void Planet(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double r = e.Number("radius");
    const Colour c = e.Paint("colour");
    d.Add(Soft(Outline::Circle(at, r), c));
    d.Add(Flat(Outline::Circle(at + Vec2{-r * 0.35, r * 0.3}, r * 0.22), c.Mix({255, 255, 255, 1}, 0.3)));
    // The ring reaches 1.6 radii out, and without `ringColour` it takes the planet's own colour.
    if (e.Flag("ring"))
        d.Add(Shape::Line(Outline::Ellipse(at, r * 1.6, r * 0.35, 12), e.Paint("ringColour", c), r * 0.12));
}

void Lollipop(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double s = e.Number("size", 1);
    d.Add(Soft(Rect(at + Vec2{0, 0.9} * s, 0.12 * s, 1.8 * s), {255, 255, 255, 1}));
    // The head's lower rim at 1.5 covers the upper end of the stick, which stops at 1.8.
    d.Add(Soft(Outline::Circle(at + Vec2{0, 2.1} * s, 0.6 * s), e.Paint("colour")));
    d.Add(Shape::Line(Outline::Open({{at + Vec2{0, 2.1} * s, false},
                                     {at + Vec2{0.25, 2.15} * s, true},
                                     {at + Vec2{0.05, 2.45} * s, true},
                                     {at + Vec2{-0.38, 2.15} * s, true},
                                     {at + Vec2{0.0, 1.65} * s, true},
                                     {at + Vec2{0.5, 2.0} * s, false}}),
                      e.Paint("swirl"), 0.12 * s));
}

// A round patch where a character stands: a ring of one colour round a lighter middle.
void Spot(Drawing& d, const Element& e) {
    const Vec2 at = e.At();
    const double r = e.Number("radius", 1.3);
    // The ellipse is 0.3 as high as it is wide, like a circle on the ground seen at a slant. At
    // radius 1.3 the rim reaches 0.39 up and down against 0.286 for the middle, and lifting the
    // middle by 0.03 leaves 0.134 of rim in front and 0.074 behind.
    d.Add(Soft(Outline::Ellipse(at, r, r * 0.3, 12), e.Paint("rim")));
    d.Add(Flat(Outline::Ellipse(at + Vec2{0, 0.03}, r * 0.82, r * 0.22, 12), e.Paint("colour")));
    d.Add(
        Flat(Outline::Ellipse(at + Vec2{-r * 0.25, r * 0.08}, r * 0.3, r * 0.06, 12), {255, 255, 255, 0.6}));
}

// The keys are the type names that the data uses, and a new painter becomes usable once it has an
// entry here. The table is built on first use and then shared by Knows, PaintElement and Paint.
const std::map<std::string, Painter>& Painters() {
    static const std::map<std::string, Painter> painters{{"sky", Sky},
                                                         {"sun", Sun},
                                                         {"cloud", Cloud},
                                                         {"hills", Hills},
                                                         {"ground", Ground},
                                                         {"tree", Tree},
                                                         {"pine", Pine},
                                                         {"house", House},
                                                         {"flowers", Flowers},
                                                         {"fence", Fence},
                                                         {"box", Box2},
                                                         {"ellipse", EllipseElement},
                                                         {"shape", ShapeElement},
                                                         {"line", LineElement},
                                                         {"stripes", Stripes},
                                                         {"stars", Stars},
                                                         {"bubbles", Bubbles},
                                                         {"snowflakes", Snowflakes},
                                                         {"rainbow", Rainbow},
                                                         {"castle", Castle},
                                                         {"mountain", Mountain},
                                                         {"snowman", Snowman},
                                                         {"palm", Palm},
                                                         {"seaweed", Seaweed},
                                                         {"fish", Fish},
                                                         {"planet", Planet},
                                                         {"lollipop", Lollipop},
                                                         {"spot", Spot}};
    return painters;
}

}  // namespace

bool BackgroundPainter::Knows(const std::string& type) {
    return Painters().contains(type);
}

void BackgroundPainter::PaintElement(const std::string& type, const Element& element, Drawing& drawing) {
    // at() throws std::out_of_range for a name not in the table, so check with Knows first. Unlike
    // Paint, this adds no element number to errors.
    Painters().at(type)(drawing, element);
}

Drawing BackgroundPainter::Paint(const BackgroundData& bg, const std::map<std::string, Colour>& palette) {
    const Box frame = Box::FromCorners({-bg.width / 2, -bg.height / 2}, {bg.width / 2, bg.height / 2});
    Drawing d;
    int index = 0;
    for (const auto& j : bg.elements) {
        // The object test comes first because value() throws on JSON that is not an object.
        const std::string type = j.is_object() ? j.value("type", "") : "";
        const auto painter = Painters().find(type);
        if (painter == Painters().end()) {
            throw DataError(fmt::format("element {}: unknown type \"{}\"", index, type));
        }
        // Painters do not know their place in the list, so their DataError is caught and thrown
        // again with it, as in: element 2 (stars): "area" needs two corners. Counting starts at 0.
        try {
            painter->second(d, Element(j, palette, frame));
        } catch (const DataError& e) {
            throw DataError(fmt::format("element {} ({}): {}", index, type, e.what()));
        }
        ++index;
    }
    return d;
}

}  // namespace art
