// Elements of the match-3 board: the pieces (a shape per colour, so that colours are told apart
// by shape too), the line marks and the universal piece, cells, jelly, the board's frame and the
// waves and lightning of the special pieces.
#include <fmt/format.h>

#include <cmath>

#include "SpritePainter.h"
#include "UiShapes.h"

namespace art {

namespace {

using ui::Darker;
using ui::Flat;
using ui::Inked;
using ui::kWhite;
using ui::Lighter;

// Not scaled with the piece. At size 1 a star's tip reaches 0.31 * 0.9 = 0.279, and half the ink
// brings it to 0.299, inside the 0.32 limit.
constexpr double kPieceInk = 0.04;

// Every measure passes through `p`, which places points and scales lengths, so a shape keeps its
// proportions at any size. An unknown name throws instead of falling back to some other shape.
Outline PieceShape(const std::string& shape, const ui::Place& p) {
    if (shape == "heart") return motif::Heart(p(0, 0.01), p(0.29));
    if (shape == "circle") return Outline::Circle(p.at, p(0.28));
    if (shape == "star") {
        std::vector<Node> nodes;
        // Ten points 36 degrees apart, the first straight up. Even ones are outer and smooth, odd
        // ones inner corners, which gives rounded tips and sharp notches.
        for (int i = 0; i < 10; ++i)
            nodes.push_back({p.at + FromAngle(90.0 + 36.0 * i, p(i % 2 == 0 ? 0.31 : 0.17)), i % 2 == 0});
        return Outline::Closed(nodes);
    }
    if (shape == "square") return motif::RoundedRect(p.at, p(0.52), p(0.52), p(0.12));
    if (shape == "drop") return motif::Drop(p(0, 0.31), p(0, -0.28), p(0.5));
    if (shape == "diamond")
        return Outline::Polygon({p(-0.17, 0.24), p(0.17, 0.24), p(0.3, 0.07), p(0, -0.29), p(-0.3, 0.07)});
    throw DataError(
        fmt::format("unknown piece shape \"{}\" (heart, circle, star, square, drop, diamond)", shape));
}

// A plain piece, or with "mark" a line piece: white stripes across ("horizontal", it clears its row)
// or up and down ("vertical", its column).
void Piece(Drawing& d, const Element& e, const SpriteContext&) {
    // Shapes are drawn a little inside their ±0.32 cell, so that the ink stays on the canvas.
    const ui::Place p{e.At("at", {}), e.Number("size", 1) * 0.9};
    const std::string shape = e.Text("shape");
    const std::string mark = e.Text("mark", "none");
    const Colour colour = e.Paint("colour");
    Shape piece = Inked(PieceShape(shape, p), colour, true, kPieceInk);
    // The stripes are a pattern on the piece's own fill, so they need no clipping to its outline.
    // They have to be set before the piece is added to the drawing. Any other mark except "none"
    // throws.
    if (mark == "horizontal" || mark == "vertical") {
        piece.pattern.kind = PatternKind::Stripes;
        piece.pattern.colour = kWhite.WithAlpha(0.9);
        piece.pattern.spacing = p(0.17);
        piece.pattern.angle = mark == "horizontal" ? 0 : 90;
    } else if (mark != "none") {
        throw DataError(fmt::format("unknown mark \"{}\" (none, horizontal or vertical)", mark));
    }
    d.Add(piece);
    if (shape == "circle") d.Add(Shape::Line(Outline::Circle(p.at, p(0.17)), Lighter(colour, 0.4), p(0.05)));
    // The facet lines repeat the corner coordinates of the diamond in PieceShape, so the two must
    // be changed together or the facets will miss the outline.
    if (shape == "diamond") {
        for (const auto& [a, b] : {std::pair{Vec2{-0.17, 0.24}, Vec2{-0.08, 0.07}},
                                   {Vec2{0.17, 0.24}, Vec2{0.08, 0.07}},
                                   {Vec2{-0.3, 0.07}, Vec2{0.3, 0.07}},
                                   {Vec2{-0.08, 0.07}, Vec2{0, -0.29}},
                                   {Vec2{0.08, 0.07}, Vec2{0, -0.29}}}) {
            d.Add(Shape::Line(Outline::Open({{p(a.x, a.y), false}, {p(b.x, b.y), false}}),
                              Darker(colour, 0.25), p(0.02)));
        }
    }
    // The gloss goes on last, over stripes and facets alike.
    ui::AddGloss(d, p(-0.1, 0.12), p(0.075), p(0.045), 0.7);
}

// The universal piece: a ball of every colour round a white star.
void Universal(Drawing& d, const Element& e, const SpriteContext&) {
    const ui::Place p{e.At("at", {}), e.Number("size", 1)};
    const auto colours = e.Paints("colours");
    // Unlike Piece, this takes the size without the 0.9 factor: 0.29 plus half the ink is 0.31,
    // which still fits.
    const double r = p(0.29);
    const std::size_t n = colours.size();
    // Each colour gets an equal wedge, counted anticlockwise from the top: with six colours the
    // first spans 90 to 150 degrees in steps of 7.5. A wedge ends on the angle where the next
    // begins, so no gap opens between them. With no colours the loop is skipped and `n` is never
    // divided by.
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<Vec2> wedge{p.at};
        for (int k = 0; k <= 8; ++k)
            wedge.push_back(p.at + FromAngle(90.0 + 360.0 * (static_cast<double>(i) + k / 8.0) / n, r));
        d.Add(Flat(Outline::Polygon(wedge), colours[i]));
    }
    // The fill is fully transparent, so the wedges show through while one ink ring goes round the
    // whole ball.
    Shape shade = Inked(Outline::Circle(p.at, r), kWhite.WithAlpha(0), true, kPieceInk);
    d.Add(shade);
    std::vector<Node> star;
    for (int i = 0; i < 10; ++i)
        star.push_back({p.at + FromAngle(90.0 + 36.0 * i, p(i % 2 == 0 ? 0.17 : 0.08)), false});
    d.Add(Inked(Outline::Closed(star), kWhite, false, style::kDetailInkWidth));
    ui::AddGloss(d, p(-0.11, 0.14), p(0.07), p(0.04), 0.75);
}

// Only the frame's width is read, so a cell is always square.
void Cell(Drawing& d, const Element& e, const SpriteContext&) {
    const double side = e.frame().Width() - 0.04;
    const Colour colour = e.Paint("colour");
    d.Add(Flat(motif::RoundedRect({}, side, side, 0.1), colour.WithAlpha(0.75)));
    // The lighter inset is shifted up and slightly shorter than wide, leaving a border of 0.035 at
    // the top, 0.04 at the sides and 0.065 at the bottom, which gives the cell a little depth.
    d.Add(Flat(motif::RoundedRect({0, 0.015}, side - 0.08, side - 0.1, 0.07),
               Lighter(colour, 0.45).WithAlpha(0.7)));
}

void Jelly(Drawing& d, const Element& e, const SpriteContext&) {
    const int layers = e.Count("layers", 1);
    // Checked first because everything below treats a value other than 1 as two layers.
    if (layers < 1 || layers > 2) throw DataError("\"layers\" is 1 or 2");
    const Colour colour = e.Paint("colour");
    const double side = e.frame().Width() - 0.06;
    // Two layers are told apart by a denser fill (0.72 against 0.5) and by the second outline,
    // 0.07 inside the first.
    Shape jelly = Flat(motif::RoundedRect({}, side, side, 0.14), colour.WithAlpha(layers == 1 ? 0.5 : 0.72));
    jelly.stroke = Darker(colour, 0.25).WithAlpha(0.9);
    jelly.strokeWidth = 0.03;
    d.Add(jelly);
    if (layers == 2)
        d.Add(Shape::Line(motif::RoundedRect({}, side - 0.14, side - 0.14, 0.09),
                          Darker(colour, 0.25).WithAlpha(0.8), 0.025));
    // The glints have fixed places and sizes; they do not follow `side`.
    d.Add(Flat(Outline::Ellipse({-0.16, 0.17}, 0.08, 0.04, 10), kWhite.WithAlpha(0.75)));
    d.Add(Flat(Outline::Circle({-0.23, 0.1}, 0.025), kWhite.WithAlpha(0.75)));
}

// The wave a line piece sends along its row or column: a glowing streak, brightest in its middle.
void Wave(Drawing& d, const Element& e, const SpriteContext&) {
    // Any direction other than "vertical" counts as horizontal.
    const bool vertical = e.Text("direction", "horizontal") == "vertical";
    const Box& f = e.frame();
    const double length = (vertical ? f.Height() : f.Width()) - 0.06;
    const double thickness = (vertical ? f.Width() : f.Height()) - 0.06;
    const Colour colour = e.Paint("colour");
    // Three streaks from widest to narrowest, each paler and more opaque than the one beneath,
    // build up the glow. All fade to nothing at both ends.
    for (const auto& [across, opacity, tint] :
         {std::tuple{1.0, 0.55, colour}, {0.55, 0.8, Lighter(colour, 0.5)}, {0.22, 1.0, kWhite}}) {
        Shape streak = Flat(Outline::Ellipse({}, length / 2, thickness / 2 * across, 16), tint);
        Gradient g;
        g.from = {-length / 2, 0};
        g.to = {length / 2, 0};
        g.stops = {{0, tint.WithAlpha(0)}, {0.5, tint.WithAlpha(opacity)}, {1, tint.WithAlpha(0)}};
        streak.fill->gradient = g;
        // Turning the outline leaves the gradient along x, so its ends are set again along y. The
        // shape holds its own copy of `g`, which is why it is assigned a second time.
        if (vertical) {
            streak.outline = ui::Turned(streak.outline, {}, 90);
            std::swap(g.from, g.to);
            g.from = {0, -length / 2};
            g.to = {0, length / 2};
            streak.fill->gradient = g;
        }
        d.Add(streak);
    }
}

// A bolt from x = -0.5 to 0.5: one world unit long, so that stretching it by a distance spans it.
void Lightning(Drawing& d, const Element& e, const SpriteContext&) {
    const Colour colour = e.Paint("colour");
    // Both ends lie on y = 0, so a stretched and turned bolt still starts and finishes exactly on
    // its two targets.
    const Outline bolt = Outline::Open({{{-0.5, 0.0}, false},
                                        {{-0.3, 0.07}, false},
                                        {{-0.14, -0.06}, false},
                                        {{0.04, 0.07}, false},
                                        {{0.2, -0.06}, false},
                                        {{0.34, 0.05}, false},
                                        {{0.5, 0.0}, false}});
    // The same line four times, wide to narrow: glow, ink, colour, white core. The order matters,
    // as each would hide the narrower ones; the ink shows 0.02 on either side of the colour.
    d.Add(Shape::Line(bolt, colour.WithAlpha(0.35), 0.2));
    d.Add(Shape::Line(bolt, style::kInk, 0.12));
    d.Add(Shape::Line(bolt, colour, 0.08));
    d.Add(Shape::Line(bolt, kWhite, 0.03));
}

// The board's frame: a band round an opening of `cells` (columns, rows) cells 0.7 units apart,
// with little lights along it.
void BoardFrame(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 cells = e.At("cells");
    const double gap = e.Number("gap", 0.7);
    const Vec2 opening = cells * gap;
    constexpr double kBand = 0.2;
    constexpr double kMiddle = 0.14;
    const Colour colour = e.Paint("colour");
    // The path runs 0.14 outside the opening. With 8 columns at 0.7 the opening is 5.6 wide and
    // the path 5.88; the 0.2 band then covers 0.04 to 0.24 outside the opening, leaving a thin
    // margin for its ink.
    const Outline path = motif::RoundedRect({}, opening.x + 2 * kMiddle, opening.y + 2 * kMiddle, 0.3);
    d.Add(Shape::Line(path, style::kInk, kBand + 2 * style::kInkWidth));
    d.Add(Shape::Line(path, colour, kBand));
    // A highlight raised and stretched so that it sits 0.05 above the path at the top but only
    // 0.01 below it at the bottom, as if lit from above.
    d.Add(Shape::Line(
        motif::RoundedRect({0, 0.02}, opening.x + 2 * kMiddle, opening.y + 2 * kMiddle + 0.06, 0.3),
        Lighter(colour, 0.4), 0.05));
    const Colour light = e.Paint("lights", kWhite);
    // The spacing of the lights is fixed and does not follow `gap`.
    for (Vec2 p : ui::PointsAlong(path, 0.7))
        d.Add(Inked(Outline::Circle(p, 0.05), light, false, style::kDetailInkWidth * 0.6));
}

}  // namespace

// These names are the keys the painters are registered under, so they have to match the ones used
// in the sprite data.
void AddMatch3Painters(SpritePainter& p) {
    p.Add("piece", Piece);
    p.Add("universal", Universal);
    p.Add("cell", Cell);
    p.Add("jelly", Jelly);
    p.Add("wave", Wave);
    p.Add("lightning", Lightning);
    p.Add("boardFrame", BoardFrame);
}

}  // namespace art
