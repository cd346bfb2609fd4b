// Hats and headwear (kind Head). Wide brims reach behind the head: their far half is the back
// part, drawn behind the body and the hair.
#include <cmath>

#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"

namespace art {

namespace {

double Top(const Body& b) {
    return b.HeadTop();
}

// A dome over the top of the head, its lower edge at `rim` above the head centre (fraction of the
// head's height), `lift` above the head top.
Outline Dome(const Body& b, double rim, double lift, double widen = 0.08) {
    // The half width and the rim height both come from the head's own radii, so one dome fits
    // every figure. `rim` 0 is the head centre and 1 its upper edge by radius. `widen` and `lift`
    // are plain figure units, not fractions.
    const BodyShape& s = b.shape();
    const double rx = s.headRadiusX + widen;
    const double y = s.headY + s.headRadiusY * rim;
    // Runs from the left rim over the peak to the right rim and back underneath. The shoulders sit
    // at 92% of the half width and 60% of the way up: with a peak 1.0 above the rim, they are 0.6
    // above it. The rim ends are corners. The middle of the lower edge dips by 0.06, so the edge
    // reads as curving round the head.
    return Outline::Closed({{{-rx, y}, false},
                            {{-rx * 0.92, y + (Top(b) + lift - y) * 0.6}, true},
                            {{0, Top(b) + lift}, true},
                            {{rx * 0.92, y + (Top(b) + lift - y) * 0.6}, true},
                            {{rx, y}, false},
                            {{0, y - 0.06}, true}});
}

// The lower, near half of a round brim: filled without ink on its straight far edge.
void AddNearBrim(Drawing& d, const Look& look, Vec2 centre, double rx, double ry, Colour colour) {
    // Nine points from 180 to 360 degrees in steps of 22.5, the half below `centre`. The two end
    // points are corners, so the line that closes the outline runs straight between them.
    std::vector<Node> arc;
    for (int i = 0; i <= 8; ++i) {
        const Vec2 p = FromAngle(180.0 + 22.5 * i);
        arc.push_back({{centre.x + p.x * rx, centre.y + p.y * ry}, i != 0 && i != 8});
    }
    Shape fill = look.Cloth(Outline::Closed(arc), colour);
    // The closing line crosses the hat where its brim meets the crown, and ink there would cut the
    // hat in two. The fill therefore loses its stroke, and the open arc is inked afterwards, on
    // top of it.
    fill.stroke.reset();
    d.Add(fill);
    d.Add(look.Seam(Outline::Open(arc)));
}

// The pieces go from the bottom layer up: printed dome, panel seams, peak, top button and, if the
// look has a variant, an emblem of that name. An empty variant leaves the cap plain.
ItemArt Cap(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    ItemArt art;
    art.front.Add(look.Cloth(Dome(b, 0.42, 0.22), look.Main(), true));
    // The two seams are mirror images and start 0.02 under the dome's peak, where the button later
    // covers their meeting point.
    art.front.Add(look.Seam(Curve({0, Top(b) + 0.2}, {-0.25, s.headY + s.headRadiusY * 0.8},
                                  {-0.3, s.headY + s.headRadiusY * 0.45})));
    art.front.Add(look.Seam(Curve({0, Top(b) + 0.2}, {0.25, s.headY + s.headRadiusY * 0.8},
                                  {0.3, s.headY + s.headRadiusY * 0.45})));
    // Must stay the same fraction as the rim passed to Dome above, because the peak is placed from
    // it: it starts 0.05 above the rim, hiding the dome's lower edge, and reaches 0.22 below it.
    const double rim = s.headY + s.headRadiusY * 0.42;
    art.front.Add(look.Cloth(Outline::Closed({{{-s.headRadiusX - 0.12, rim + 0.05}, false},
                                              {{s.headRadiusX + 0.12, rim + 0.05}, false},
                                              {{s.headRadiusX * 0.6, rim - 0.22}, true},
                                              {{-s.headRadiusX * 0.6, rim - 0.22}, true}}),
                             look.Second()));
    art.front.Add(look.Trim(Outline::Ellipse({0, Top(b) + 0.22}, 0.1, 0.06), look.Second()));
    if (!look.variant().empty()) {
        art.front.Add(look.Trim(motif::Emblem(look.variant(), {0, s.headY + s.headRadiusY * 0.78}, 0.2),
                                look.Detail()));
    }
    return art;
}

ItemArt Beanie(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    ItemArt art;
    art.front.Add(look.Cloth(Dome(b, 0.5, 0.35, 0.1), look.Main(), true));
    // The same fraction as the dome's rim, so that the cuff straddles the dome's lower edge. The
    // cuff is also 0.06 wider on each side than the dome (0.16 against 0.1), which makes it look
    // folded over the knit.
    const double rim = s.headY + s.headRadiusY * 0.5;
    const double rx = s.headRadiusX + 0.16;
    art.front.Add(look.Cloth(Outline::Closed({{{-rx, rim - 0.12}, false},
                                              {{0, rim - 0.18}, true},
                                              {{rx, rim - 0.12}, false},
                                              {{rx - 0.02, rim + 0.18}, false},
                                              {{0, rim + 0.14}, true},
                                              {{-rx + 0.02, rim + 0.18}, false}}),
                             look.Second()));
    // Nine rib lines a fifth of `rx` apart. The outermost stand at 0.8 of `rx`, clear of the
    // cuff's inked ends, and each is raised slightly with its distance from the middle, to follow
    // the cuff's curve.
    for (int i = -4; i <= 4; ++i) {
        const double x = i * rx / 5;
        art.front.Add(
            Shape::Line(Segment({x, rim - 0.12 + std::abs(x) * 0.02}, {x, rim + 0.1 + std::abs(x) * 0.02}),
                        style::kInk.WithAlpha(0.4), 0.03));
    }
    // The bobble reaches down to 0.16 above the head top while the dome peaks at 0.35, so the two
    // overlap and no gap shows. It is added last to lie over the peak.
    art.front.Add(look.Cloth(Outline::Circle({0.0, Top(b) + 0.42}, 0.26), look.Second()));
    return art;
}

// The brim is drawn twice with the same centre and radii: whole in the back part, then its near
// half over the front. The head comes between them, and the halves meet at the sides only while
// both use the same `brim`, `rx` and `ry`.
ItemArt SunHat(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 brim{0, s.headY + s.headRadiusY * 0.5};
    const double rx = s.headRadiusX + 0.85;
    const double ry = 0.42;
    ItemArt art;
    art.back.Add(look.Cloth(Outline::Ellipse(brim, rx, ry, 12), look.Main(), true));
    art.front.Add(look.Cloth(Dome(b, 0.52, 0.3, 0.02), look.Main(), true));
    // The ribbon starts just above the brim line and covers the foot of the crown.
    art.front.Add(look.Cloth(Outline::Closed({{{-s.headRadiusX - 0.02, brim.y + 0.02}, false},
                                              {{s.headRadiusX + 0.02, brim.y + 0.02}, false},
                                              {{s.headRadiusX - 0.02, brim.y + 0.24}, false},
                                              {{0, brim.y + 0.2}, true},
                                              {{-s.headRadiusX + 0.02, brim.y + 0.24}, false}}),
                             look.Second()));
    // Comes after the crown and ribbon so that the near brim hides whatever of the crown dips
    // below the brim line. The flower follows, since it sits on the ribbon and must stay
    // uncovered.
    AddNearBrim(art.front, look, brim, rx, ry, look.Main());
    art.front.Add(look.Trim(motif::Flower({s.headRadiusX * 0.6, brim.y + 0.16}, 0.24), look.Detail()));
    art.front.Add(look.Trim(Outline::Circle({s.headRadiusX * 0.6, brim.y + 0.16}, 0.08), look.Second()));
    return art;
}

ItemArt Crown(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double base = Top(b) - 0.15;
    const double w = s.headRadiusX * 0.62;
    // The outline starts along the base from left to right, so the zigzag has to come back from
    // right to left. In the other direction the outline would cross itself.
    std::vector<Node> nodes{{{-w, base}, false}, {{w, base}, false}};
    const int points = 5;
    // Eleven steps across the width: the six even ones are tips, both ends included, and the five
    // odd ones are notches 0.28 above the base. Tips lose a tenth of their distance from the
    // middle, so a tip at x = 0.5 is 0.5 high.
    for (int i = points * 2; i >= 0; --i) {
        const double x = -w + 2 * w * i / (points * 2);
        const double up = i % 2 == 0 ? 0.55 - std::abs(x) * 0.1 : 0.28;
        nodes.push_back({{x, base + up}, false});
    }
    ItemArt art;
    art.front.Add(look.Cloth(Outline::Closed(nodes), look.Main()));
    // Puts a ball on each inner tip, using the same height rule as the tips plus 0.01. The tests
    // on `i` leave out 0 and 5, the tips at the two ends, so four balls are drawn.
    for (int i = 0; i <= points; i += 1) {
        const double x = -w + 2 * w * i / points;
        if (i % 5 != 0)
            art.front.Add(
                look.Trim(Outline::Circle({x, base + 0.56 - std::abs(x) * 0.1}, 0.055), look.Detail()));
    }
    // The band is 0.02 wider and lower than the crown's body and drawn over it, hiding the inked
    // base line.
    art.front.Add(look.Trim(Outline::Polygon({{-w - 0.02, base - 0.02},
                                              {w + 0.02, base - 0.02},
                                              {w + 0.02, base + 0.14},
                                              {-w - 0.02, base + 0.14}}),
                            look.Main()));
    // The middle value is the literal 0.0, so the exact comparison below is reliable; it gives the
    // centre a larger oval stone and the sides small round ones.
    for (double x : {-w * 0.55, 0.0, w * 0.55}) {
        art.front.Add(look.Trim(
            x == 0 ? Outline::Ellipse({x, base + 0.06}, 0.09, 0.07) : Outline::Circle({x, base + 0.06}, 0.05),
            look.Second()));
    }
    return art;
}

ItemArt Bow(const Body& b, const Look& look) {
    // The knot sits at 55 degrees on the head, and the bow lies along -35, a right angle to that,
    // so it rests against the head's curve instead of sticking out of it.
    const Vec2 knot = b.HeadPoint(55, 0.05);
    const Vec2 along = FromAngle(-35);
    const Vec2 across = along.Perpendicular();
    ItemArt art;
    // Both loops start at the knot and point opposite ways. Each is 0.62 long and bulges 0.32 to
    // either side, so the direction Perpendicular turns in makes no difference here.
    for (double side : {-1.0, 1.0}) {
        const Vec2 d = along * side;
        art.front.Add(look.Cloth(Outline::Closed({{knot, false},
                                                  {knot + d * 0.5 + across * 0.32, true},
                                                  {knot + d * 0.62, true},
                                                  {knot + d * 0.5 - across * 0.32, true}}),
                                 look.Main(), true));
    }
    // Drawn after the loops to cover the point where they meet.
    art.front.Add(look.Cloth(Outline::Ellipse(knot, 0.13, 0.13), look.Second()));
    return art;
}

ItemArt Ears(const Body& b, const Look& look) {
    ItemArt art;
    const std::string& animal = look.variant();
    for (double side : {-1.0, 1.0}) {
        // The roots stand at 128 and 52 degrees while the ears point along 104 and 76, so the pair
        // leans slightly outwards and is symmetrical about the middle of the head.
        const Vec2 root = b.HeadPoint(90 - side * 38, 0.05);
        const Vec2 up = FromAngle(90 - side * 14);
        Outline outer;
        Outline inner;
        if (animal == "bunny") {
            outer = Outline::Ellipse(root + up * 0.62, 0.2, 0.62);
            inner = Outline::Ellipse(root + up * 0.6, 0.09, 0.45);
        } else if (animal == "bear") {
            outer = Outline::Circle(root + up * 0.15, 0.3);
            inner = Outline::Circle(root + up * 0.15, 0.16);
        } else {
            // Pointed ears are the fallback for every variant other than "bunny" and "bear", the
            // empty one included. The tip's sideways shift is multiplied by `side` because the
            // perpendicular does not mirror between the two ears; without it both tips would bend
            // the same way.
            const Vec2 side2 = up.Perpendicular();
            outer = Outline::Polygon(
                {root - side2 * 0.3, root + up * 0.6 + side2 * 0.05 * side, root + side2 * 0.3});
            inner = Outline::Polygon({root - side2 * 0.15 + up * 0.08, root + up * 0.42 + side2 * 0.03 * side,
                                      root + side2 * 0.15 + up * 0.08});
        }
        art.front.Add(look.Cloth(outer, look.Main()));
        art.front.Add(look.Trim(inner, look.Second()));
    }
    // The headband is added after the ears to cover their roots. Its points mirror each other
    // about 90 degrees.
    AddInkedLine(art.front,
                 Outline::Open({{b.HeadPoint(170, 0.06), false},
                                {b.HeadPoint(125, 0.08), true},
                                {b.HeadPoint(90, 0.09), true},
                                {b.HeadPoint(55, 0.08), true},
                                {b.HeadPoint(10, 0.06), false}}),
                 look.Main(), 0.1);
    return art;
}

ItemArt FlowerCrown(const Body& b, const Look& look) {
    ItemArt art;
    const std::vector<double> angles{160, 135, 110, 90, 70, 45, 20};
    // All the leaves are drawn before any flower, so that no leaf lies over a neighbouring bloom.
    // Their green goes through Fixed, which turns it into a neutral in the tintable look.
    for (double a : angles) {
        const Vec2 at = b.HeadPoint(a, 0.02);
        art.front.Add(
            look.Trim(motif::Drop(at, at + FromAngle(a + 60, 0.3), 0.14), look.Fixed({123, 211, 137, 1})));
    }
    // Petals alternate between two colours, four flowers in the main one and three in the second,
    // so both ends of the wreath match.
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Vec2 at = b.HeadPoint(angles[i], 0.05);
        const Colour petal = i % 2 == 0 ? look.Main() : look.Second();
        art.front.Add(look.Trim(motif::Flower(at, 0.2), petal));
        art.front.Add(look.Trim(Outline::Circle(at, 0.07), look.Detail()));
    }
    return art;
}

// Layered like the sun hat: the whole brim behind, then cone, band and near brim in front, all
// placed from the same `brim`.
ItemArt WizardHat(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 brim{0, s.headY + s.headRadiusY * 0.55};
    const double rx = s.headRadiusX + 0.55;
    const double ry = 0.3;
    ItemArt art;
    art.back.Add(look.Cloth(Outline::Ellipse(brim, rx, ry, 12), look.Main()));
    const double w = s.headRadiusX * 0.9;
    // The tip is a corner right of centre, at 0.55 of `w`, and the smooth points on either side
    // bend the cone towards it.
    art.front.Add(look.Cloth(Outline::Closed({{{-w, brim.y}, false},
                                              {{w, brim.y}, false},
                                              {{w * 0.45, brim.y + 0.9}, true},
                                              {{w * 0.55, brim.y + 1.75}, false},
                                              {{-w * 0.3, brim.y + 0.95}, true}}),
                             look.Main(), true));
    art.front.Add(look.Cloth(
        Outline::Polygon(
            {{-w - 0.02, brim.y}, {w + 0.02, brim.y}, {w * 0.9, brim.y + 0.2}, {-w * 0.9, brim.y + 0.2}}),
        look.Second()));
    AddNearBrim(art.front, look, brim, rx, ry, look.Main());
    // Centred exactly on the cone's tip; the two coordinates have to change together.
    art.front.Add(look.Trim(motif::Star({w * 0.55, brim.y + 1.75}, 0.16), look.Detail()));
    return art;
}

}  // namespace

// The names are the keys an item's kind and cut are looked up by, so renaming one means changing
// the item data as well.
void AddHeadCuts(CutLibrary& library) {
    library.Add("Head", "cap", Cap);
    library.Add("Head", "beanie", Beanie);
    library.Add("Head", "sunhat", SunHat);
    library.Add("Head", "crown", Crown);
    library.Add("Head", "bow", Bow);
    library.Add("Head", "ears", Ears);
    library.Add("Head", "flowercrown", FlowerCrown);
    library.Add("Head", "wizard", WizardHat);
}

}  // namespace art
