/*
 * Draws small named pictures by looking the name up in a table of painter functions and calling
 * the match with a drawing, a place and two colours. Painters work in box coordinates with y
 * pointing up: calling the place with two numbers gives a point, with one number a length, so a
 * picture can be moved or resized without touching its figures. Shapes are added from back to
 * front, and many painters rely on a later shape hiding the rough ends of an earlier one. Some
 * painters are built from others by passing them a shifted or smaller place. The table is the sole
 * shared state and does not change once built.
 */
#include "Glyphs.h"

#include <fmt/format.h>

#include <functional>
#include <map>

#include "ArtData.h"
#include "CutHelpers.h"

namespace art {

namespace {

using ui::AddThickLine;
using ui::AddThickLines;
using ui::Flat;
using ui::Inked;
using ui::Place;

// Fixed colours that ignore the caller's main and accent, so that a coin stays gold and a sky
// stays blue on any button.
constexpr Colour kGold{255, 196, 61, 1};
constexpr Colour kSky{76, 201, 240, 1};
constexpr Colour kLeaf{123, 211, 137, 1};
constexpr Colour kSunny{255, 210, 63, 1};
constexpr Colour kSand{242, 212, 155, 1};
constexpr Colour kCream{255, 243, 214, 1};
constexpr Colour kSilver{207, 216, 227, 1};

// Built by position as {main, accent}. Both members have the same type, so swapping them compiles
// without complaint.
struct Colours {
    Colour main;
    Colour accent;
};

using GlyphPainter = std::function<void(Drawing&, const Place&, const Colours&)>;

Outline Box(const Place& p, double x, double y, double w, double h, double round = 0) {
    return motif::RoundedRect(p(x, y), p(w), p(h), p(round));
}

void Home(Drawing& d, const Place& p, const Colours& c) {
    // Painted first so that the roof hides its foot. The roof in turn starts at 0.06, just below
    // the top of the walls at 0.08, which leaves no gap between them.
    d.Add(Inked(Box(p, 0.24, 0.3, 0.12, 0.22), c.accent));  // chimney
    d.Add(Inked(Box(p, 0, -0.18, 0.64, 0.52, 0.04), c.main));
    d.Add(Inked(Outline::Closed({{p(-0.46, 0.06), true}, {p(0, 0.44), true}, {p(0.46, 0.06), true}}),
                c.accent));
    d.Add(Inked(Box(p, 0, -0.26, 0.2, 0.34, 0.08), ui::Darker(c.accent, 0.15), false));
}

void Trash(Drawing& d, const Place& p, const Colours& c) {
    d.Add(Inked(Box(p, 0, 0.37, 0.26, 0.14, 0.05), c.main));
    d.Add(Inked(Outline::Closed({{p(-0.32, 0.22), false},
                                 {p(0.32, 0.22), false},
                                 {p(0.25, -0.42), true},
                                 {p(0.2, -0.46), false},
                                 {p(-0.2, -0.46), false},
                                 {p(-0.25, -0.42), true}}),
                c.main));
    // The ribs start 1.1 times as far from the middle as they end, 0.143 against 0.13, to follow
    // the taper of the can.
    for (double x : {-0.13, 0.0, 0.13})
        d.Add(Shape::Line(Segment(p(x * 1.1, 0.1), p(x, -0.34)), c.accent, p(0.07)));
    // The lid goes last: it spans 0.195 to 0.325 and so covers both the top edge of the can at
    // 0.22 and the bottom of the handle at 0.3.
    d.Add(Inked(Box(p, 0, 0.26, 0.8, 0.13, 0.06), c.main));
}

// A pencil from its end at `foot` to its tip, turned `angle` degrees anticlockwise from pointing up.
void PencilShape(Drawing& d, Vec2 foot, double angle, double length, double width, Colour body, Colour lead) {
    const Vec2 turn = FromAngle(angle);
    // Maps pencil coordinates to the drawing: y runs from the foot towards the tip, x across the
    // pencil. The parts below are laid out upright in these coordinates and come out turned.
    const auto at = [&](double x, double y) {
        return foot + Vec2{x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    };
    // The parts are shares of the length. For 0.95 the eraser takes the first 0.114, the body ends
    // at 0.703 and the sharpened cone fills the last 0.247.
    const double cone = length * 0.26;
    const double bodyEnd = length - cone;
    const double eraser = length * 0.12;
    const double h = width / 2;
    d.Add(Inked(Outline::Polygon({at(-h, eraser), at(h, eraser), at(h, 0), at(-h, 0)}), {255, 143, 163, 1}));
    d.Add(Inked(Outline::Polygon({at(-h, bodyEnd), at(h, bodyEnd), at(h, eraser), at(-h, eraser)}), body));
    d.Add(Inked(Outline::Polygon({at(-h, bodyEnd), at(0, length), at(h, bodyEnd)}), kSand));
    // Width and height are both cut to 0.36 of the cone, so the sides of the lead lie exactly on
    // the sides of the wood.
    d.Add(Inked(Outline::Polygon(
                    {at(-h * 0.36, length - cone * 0.36), at(0, length), at(h * 0.36, length - cone * 0.36)}),
                lead, false));
}

void Pencil(Drawing& d, const Place& p, const Colours& c) {
    // At 145 degrees the pencil points down and to the left: from (0.28, 0.38) a length of 0.95
    // puts the tip near (-0.27, -0.40).
    PencilShape(d, p(0.28, 0.38), 145, p(0.95), p(0.26), c.accent, ui::Darker(c.accent, 0.2));
}

void Picture(Drawing& d, const Place& p, const Colours& c) {
    d.Add(Inked(Box(p, 0, 0, 0.9, 0.74, 0.08), c.main));
    d.Add(Inked(Box(p, 0, 0.02, 0.72, 0.56, 0.03), kSky.Mix(ui::kWhite, 0.45), false));
    d.Add(Inked(Outline::Circle(p(0.18, 0.14), p(0.09)), kSunny, false, style::kDetailInkWidth));
    // The straight sides and base at ±0.36 and -0.26 are the edges of the sky box above, so
    // resizing that box means changing these nodes too.
    d.Add(Inked(Outline::Closed({{p(-0.36, -0.26), false},
                                 {p(-0.36, -0.06), false},
                                 {p(-0.16, 0.06), true},
                                 {p(0.04, -0.08), true},
                                 {p(0.2, -0.02), true},
                                 {p(0.36, -0.12), false},
                                 {p(0.36, -0.26), false}}),
                kLeaf, false, style::kDetailInkWidth));
}

void Tick(Drawing& d, const Place& p, const Colours& c) {
    AddThickLine(d, Outline::Open({{p(-0.32, 0.0), false}, {p(-0.08, -0.25), false}, {p(0.34, 0.26), false}}),
                 c.main, p(0.17));
}

void Cross(Drawing& d, const Place& p, const Colours& c) {
    AddThickLines(d, {Segment(p(-0.26, -0.26), p(0.26, 0.26)), Segment(p(-0.26, 0.26), p(0.26, -0.26))},
                  c.main, p(0.17));
}

void Plus(Drawing& d, const Place& p, const Colours& c) {
    AddThickLines(d, {Segment(p(-0.32, 0), p(0.32, 0)), Segment(p(0, -0.32), p(0, 0.32))}, c.main, p(0.18));
}

// Shared by Next and Back, so a change to its shape shows in both directions.
Outline ArrowRight(const Place& p) {
    return Outline::Polygon({p(-0.38, 0.12), p(0.02, 0.12), p(0.02, 0.32), p(0.4, 0), p(0.02, -0.32),
                             p(0.02, -0.12), p(-0.38, -0.12)});
}

void Next(Drawing& d, const Place& p, const Colours& c) {
    d.Add(Inked(ArrowRight(p), c.main));
}

void Back(Drawing& d, const Place& p, const Colours& c) {
    // Mirrors the placed points about the centre of the box, not about x = 0. With the centre at x
    // = 3, a tip at 3.4 lands at 2.6.
    d.Add(Inked(ArrowRight(p).Mapped([&](Vec2 q) { return Vec2{2 * p.at.x - q.x, q.y}; }), c.main));
}

void Play(Drawing& d, const Place& p, const Colours& c) {
    // Reaches further right than left (0.36 against -0.2) because the weight of a triangle lies
    // near its base: the mean of the corners is at x -0.013, almost the centre.
    d.Add(
        Inked(Outline::Closed({{p(-0.2, 0.34), true}, {p(0.36, 0), true}, {p(-0.2, -0.34), true}}), c.main));
}

void Camera(Drawing& d, const Place& p, const Colours& c) {
    // The body, whose top is at 0.23, is painted over the lower part of this bump, so it seems to
    // grow out of the camera.
    d.Add(Inked(Box(p, -0.14, 0.24, 0.3, 0.16, 0.05), c.main));
    d.Add(Inked(Box(p, 0, -0.06, 0.88, 0.58, 0.12), c.main));
    d.Add(Inked(Outline::Circle(p(0.02, -0.07), p(0.22)), c.accent));
    d.Add(Inked(Outline::Circle(p(0.02, -0.07), p(0.13)), kSky, false));
    // Offset up and left by 0.05, yet its far edge is still about 0.116 from the lens centre,
    // inside the blue circle of 0.13.
    d.Add(Flat(Outline::Circle(p(-0.03, -0.02), p(0.045)), ui::kWhite));
    d.Add(Inked(Box(p, 0.3, 0.13, 0.12, 0.08, 0.03), kSunny, false, style::kDetailInkWidth));
}

void Undo(Drawing& d, const Place& p, const Colours& c) {
    const Outline shaft = Outline::Open({{p(-0.18, 0.14), false},
                                         {p(0.1, 0.14), true},
                                         {p(0.33, -0.08), true},
                                         {p(0.12, -0.32), true},
                                         {p(-0.12, -0.32), false}});
    // The outline of the shaft is a wider ink line beneath the coloured one. The ink width is
    // added unscaled, so it keeps its thickness at every glyph size.
    d.Add(Shape::Line(shaft, style::kInk, p(0.16) + 2 * style::kInkWidth));
    d.Add(Inked(Outline::Polygon({p(-0.44, 0.14), p(-0.14, 0.4), p(-0.14, -0.12)}), c.main));
    // Painted after the arrowhead on purpose. The shaft begins 0.04 inside the head, so its colour
    // covers the ink of the head's base there and the two read as one piece.
    d.Add(Shape::Line(shaft, c.main, p(0.16)));
}

// Takes a single colour, so it does not fit GlyphPainter. Book uses it as cover decoration and
// DressGlyph wraps it for the table.
void Dress(Drawing& d, const Place& p, Colour colour) {
    d.Add(Inked(Outline::Closed({{p(-0.1, 0.2), false},
                                 {p(-0.12, 0.05), false},
                                 {p(-0.24, -0.24), true},
                                 {p(0, -0.27), true},
                                 {p(0.24, -0.24), true},
                                 {p(0.12, 0.05), false},
                                 {p(0.1, 0.2), false},
                                 {p(0.05, 0.24), false},
                                 {p(0, 0.17), true},
                                 {p(-0.05, 0.24), false}}),
                colour, true, style::kDetailInkWidth));
}

void Book(Drawing& d, const Place& p, const Colours& c) {
    // The pages are as large as the cover but shifted right and down, so after the cover is
    // painted a strip of 0.06 shows on the right and 0.04 below.
    d.Add(Inked(Box(p, 0.04, -0.04, 0.66, 0.84, 0.06), kCream));
    d.Add(Inked(Box(p, -0.02, 0.0, 0.66, 0.84, 0.08), c.accent));
    d.Add(Inked(Box(p, -0.29, 0.0, 0.1, 0.84, 0.04), ui::Darker(c.accent, 0.2), false));
    d.Add(Inked(Box(p, 0.04, 0.02, 0.42, 0.56, 0.1), c.main, false, style::kDetailInkWidth));
    // The new place is centred on the cover label but keeps the full size, as the dress is already
    // drawn small, about half the box high.
    Dress(d, Place{p(0.04, 0.02), p.size}, {255, 112, 166, 1});
}

void Photo(Drawing& d, const Place& p, double angle) {
    // The photo is drawn upright in a drawing of its own, then each outline is turned about the
    // same centre, so the frame, sky and hill stay aligned. Each shape is taken by value because
    // its outline is replaced before it is moved on.
    Drawing photo;
    photo.Add(Inked(Box(p, 0, 0, 0.62, 0.5, 0.04), ui::kWhite));
    photo.Add(
        Inked(Box(p, 0, 0.03, 0.5, 0.34, 0.02), kSky.Mix(ui::kWhite, 0.4), false, style::kDetailInkWidth));
    photo.Add(Inked(Outline::Closed({{p(-0.25, -0.14), false},
                                     {p(-0.25, -0.02), false},
                                     {p(-0.05, 0.08), true},
                                     {p(0.25, -0.04), false},
                                     {p(0.25, -0.14), false}}),
                    kLeaf, false, style::kDetailInkWidth));
    for (Shape s : photo.shapes()) {
        s.outline = ui::Turned(s.outline, p.at, angle);
        d.Add(std::move(s));
    }
}

void Gallery(Drawing& d, const Place& p, const Colours&) {
    Photo(d, Place{p(-0.08, 0.08), p.size}, 14);
    Photo(d, Place{p(0.06, -0.08), p.size}, -8);
}

void Gear(Drawing& d, const Place& p, const Colours& c) {
    std::vector<Node> nodes;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const double a = 90.0 + 360.0 * i / kTeeth;
        // Four points make one tooth: two at its root, 15 degrees either side at radius 0.31, and
        // two at its tip, 9 degrees either side at 0.43. The first tooth spans 75 to 105 degrees
        // and the next starts at 120. These angles do not depend on kTeeth, so more than 12 teeth
        // would overlap and tangle the outline.
        for (const auto& [da, r] : {std::pair{-15.0, 0.31}, {-9.0, 0.43}, {9.0, 0.43}, {15.0, 0.31}})
            nodes.push_back({p.at + FromAngle(a + da, p(r)), false});
    }
    d.Add(Inked(Outline::Closed(nodes), c.main));
    // The hub is a disc in the accent colour, not a hole, so the button behind does not show
    // through.
    d.Add(Inked(Outline::Circle(p.at, p(0.14)), c.accent, false));
}

void CoinShape(Drawing& d, const Place& p) {
    d.Add(Inked(Outline::Circle(p.at, p(0.45)), kGold));
    d.Add(Shape::Line(Outline::Circle(p.at, p(0.33)), ui::Darker(kGold, 0.22), p(0.04)));
    d.Add(Inked(motif::Star(p.at, p(0.22), 0.5), ui::Lighter(kGold, 0.45), false, style::kDetailInkWidth));
    ui::AddGloss(d, p(-0.14, 0.24), p(0.16), p(0.07), 0.55);
}

void Coin(Drawing& d, const Place& p, const Colours&) {
    CoinShape(d, p);
}

void CoinPlus(Drawing& d, const Place& p, const Colours& c) {
    // Shrunk and moved up and left to make room for the badge: its radius becomes 0.387 and its
    // left edge stays at about -0.45.
    CoinShape(d, Place{p(-0.06, 0.06), p.size * 0.86});
    d.Add(Inked(Outline::Circle(p(0.27, -0.27), p(0.21)), c.accent));
    // At 0.45 of the size the arms reach 0.144 from the badge centre, inside its radius of 0.21.
    Plus(d, Place{p(0.27, -0.27), p.size * 0.45}, {ui::kWhite, c.accent});
}

void Video(Drawing& d, const Place& p, const Colours& c) {
    // The legs start at -0.3, just inside the set, whose lower edge is at -0.31, so the set
    // painted later hides their upper ends.
    d.Add(Shape::Line(Segment(p(-0.16, -0.3), p(-0.24, -0.42)), style::kInk, p(0.06)));
    d.Add(Shape::Line(Segment(p(0.16, -0.3), p(0.24, -0.42)), style::kInk, p(0.06)));
    d.Add(Inked(Box(p, 0, 0.02, 0.88, 0.66, 0.1), c.main));
    d.Add(Inked(Box(p, 0, 0.02, 0.7, 0.48, 0.05), ui::Darker(kSky, 0.1), false));
    Play(d, Place{p(0.01, 0.02), p.size * 0.5}, {ui::kWhite, c.accent});
}

void Clock(Drawing& d, const Place& p, const Colours& c) {
    for (double side : {-1.0, 1.0})
        d.Add(Inked(Outline::Circle(p(side * 0.26, 0.34), p(0.12)), c.accent));
    d.Add(Inked(Outline::Circle(p.at, p(0.43)), c.accent));
    d.Add(Inked(Outline::Circle(p.at, p(0.33)), c.main, false));
    // Steps through the hours by three, turning clockwise from the top: 0, 3, 6 and 9 give 90, 0,
    // -90 and -180 degrees, one dot for each quarter.
    for (int i = 0; i < 12; i += 3)
        d.Add(Flat(Outline::Circle(p.at + FromAngle(90.0 - 30.0 * i, p(0.25)), p(0.035)), style::kInk));
    d.Add(Shape::Line(Segment(p.at, p(0, 0.2)), style::kInk, p(0.06)));
    d.Add(Shape::Line(Segment(p.at, p(0.14, -0.06)), style::kInk, p(0.06)));
}

void Padlock(Drawing& d, const Place& p, const Colours&) {
    // The shackle ends at 0.02 and the top of the body is at 0.09, so the body has to be painted
    // second to cover the open ends.
    AddThickLine(d,
                 Outline::Open({{p(-0.2, 0.02), false},
                                {p(-0.2, 0.2), true},
                                {p(0, 0.38), true},
                                {p(0.2, 0.2), true},
                                {p(0.2, 0.02), false}}),
                 kSilver, p(0.11));
    d.Add(Inked(Box(p, 0, -0.16, 0.64, 0.5, 0.1), kGold));
    d.Add(Flat(Outline::Circle(p(0, -0.1), p(0.07)), style::kInk));
    d.Add(Flat(Outline::Polygon({p(-0.04, -0.12), p(0.04, -0.12), p(0.06, -0.3), p(-0.06, -0.3)}),
               style::kInk));
}

void Hand(Drawing& d, const Place& p, const Colours& c) {
    Drawing hand;
    // Each row holds the x of a finger, the height of its tip and its thickness. All four start at
    // y -0.05.
    const double fingers[][3] = {
        {-0.25, 0.24, 0.1}, {-0.08, 0.32, 0.11}, {0.09, 0.3, 0.11}, {0.24, 0.2, 0.1}};
    for (const auto& f : fingers)
        hand.Add(Inked(ui::Capsule(p(f[0], -0.05), p(f[0], f[1]), p(f[2])), c.main));
    hand.Add(Inked(ui::Capsule(p(-0.26, -0.2), p(-0.42, -0.02), p(0.1)), c.main));
    // The palm follows the fingers and thumb so that its fill covers the ink where they begin,
    // leaving one joined hand.
    hand.Add(Inked(Outline::Closed({{p(-0.32, -0.08), true},
                                    {p(0.0, 0.06), true},
                                    {p(0.32, -0.06), true},
                                    {p(0.22, -0.38), true},
                                    {p(0, -0.44), true},
                                    {p(-0.24, -0.36), true}}),
                   c.main));
    d.Append(hand);
    d.Add(Flat(motif::Heart(p(0, -0.18), p(0.11)), c.accent));
}

void Star(Drawing& d, const Place& p, const Colours& c) {
    d.Add(Inked(motif::Star(p.at, p(0.46), 0.5), c.main));
}

void Heart(Drawing& d, const Place& p, const Colours& c) {
    d.Add(Inked(motif::Heart(p(0, 0.02), p(0.42)), c.main));
}

void Lookbook(Drawing& d, const Place& p, const Colours& c) {
    Book(d, p, c);
}

void DressGlyph(Drawing& d, const Place& p, const Colours& c) {
    // The dress is 0.51 high, sized for the book cover. At 1.6 times that it becomes about 0.82
    // and fills the box like the other glyphs.
    Dress(d, Place{p.at, p.size * 1.6}, c.main);
}

const std::map<std::string, GlyphPainter>& Painters() {
    // Built on the first call and kept for the rest of the run. Names are case sensitive, as in
    // "coinPlus", and a painter missing from this table cannot be reached through Glyphs::Add.
    static const std::map<std::string, GlyphPainter> painters{
        {"home", Home},         {"trash", Trash},     {"pencil", Pencil}, {"picture", Picture},
        {"tick", Tick},         {"cross", Cross},     {"plus", Plus},     {"next", Next},
        {"back", Back},         {"play", Play},       {"camera", Camera}, {"undo", Undo},
        {"book", Lookbook},     {"gallery", Gallery}, {"gear", Gear},     {"coin", Coin},
        {"coinPlus", CoinPlus}, {"video", Video},     {"clock", Clock},   {"padlock", Padlock},
        {"hand", Hand},         {"star", Star},       {"heart", Heart},   {"dress", DressGlyph}};
    return painters;
}

}  // namespace

void Glyphs::Add(Drawing& d, const std::string& name, ui::Place place, Colour main, Colour accent) {
    // Painters() returns a reference to one map, which is what makes this iterator comparable with
    // end() from a second call. The check comes before any painting, so an unknown name leaves the
    // drawing untouched.
    const auto it = Painters().find(name);
    if (it == Painters().end()) throw DataError(fmt::format("unknown glyph \"{}\"", name));
    it->second(d, place, {main, accent});
}

}  // namespace art
