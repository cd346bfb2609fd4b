// Neckwear (kind Neck): scarves, bow ties, necklaces, capes, ties, medals. A cape hangs behind
// the figure: that part is drawn behind the body.
#include <cmath>

#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"

namespace art {

namespace {

// The shoulder line is the common height from which the cuts below are placed; adding moves up and
// subtracting moves down.
double Base(const Body& b) {
    return b.shape().shoulderY;
}

ItemArt Scarf(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double w = s.neckHalfWidth + 0.3;
    const double y = Base(b) + 0.02;
    ItemArt art;
    // The tail hangs to the right of the middle. Its upper edge starts within the height of the
    // neck wrap added further down, so the two overlap instead of leaving a gap.
    const Outline tail = Outline::Closed({{{0.05, y - 0.05}, false},
                                          {{0.38, y - 0.1}, false},
                                          {{0.45, s.waistY - 0.05}, false},
                                          {{0.12, s.waistY}, false}});
    art.front.Add(look.Cloth(tail, look.Main(), true));
    // Four short fringe lines at x = 0.15, 0.23, 0.31 and 0.39, each starting near the tail's hem,
    // ending 0.15 below the waist and leaning slightly right.
    for (int i = 0; i < 4; ++i) {
        const double x = 0.15 + 0.08 * i;
        art.front.Add(look.Seam(Segment({x + 0.01, s.waistY - 0.03}, {x + 0.02, s.waistY - 0.15})));
    }
    // The wrap goes around the neck with smooth corners throughout; its middle is lower than its
    // sides, which makes it sag at the front.
    art.front.Add(look.Cloth(Outline::Closed({{{-w, y + 0.14}, true},
                                              {{0, y + 0.06}, true},
                                              {{w, y + 0.14}, true},
                                              {{w + 0.06, y - 0.1}, true},
                                              {{0, y - 0.24}, true},
                                              {{-w - 0.06, y - 0.1}, true}}),
                             look.Main(), true));
    return art;
}

ItemArt BowTie(const Body& b, const Look& look) {
    const Vec2 knot{0, Base(b) - 0.08};
    ItemArt art;
    // The side factor multiplies x alone, so both wings share one set of numbers. This also
    // reverses the corner order of the left wing, unlike Outline::MirroredX, which keeps the
    // winding.
    for (double side : {-1.0, 1.0}) {
        art.front.Add(look.Cloth(Outline::Closed({{knot, false},
                                                  {knot + Vec2{side * 0.34, 0.18}, true},
                                                  {knot + Vec2{side * 0.36, -0.16}, true}}),
                                 look.Main(), true));
    }
    // Covers the sharp inner corners of both wings, which meet exactly at this centre.
    art.front.Add(look.Cloth(Outline::Ellipse(knot, 0.09, 0.1), look.Second()));
    return art;
}

ItemArt Necklace(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    // Beads evenly along the lower part of an oval hung from the neck.
    const Vec2 centre{0, Base(b) + 0.1};
    const double rx = s.neckHalfWidth + 0.12;
    const double ry = 0.5;
    ItemArt art;
    const int beads = 9;
    for (int i = 0; i < beads; ++i) {
        // Dividing by beads - 1 puts a bead on both ends of the arc, so the count must stay above
        // one. Nine beads run from 200 to 340 degrees in steps of 17.5, with bead 4 at 270, the
        // lowest point.
        const double a = 200.0 + 140.0 * i / (beads - 1);
        const Vec2 d = FromAngle(a);
        // The direction is scaled separately in x and y to follow the oval. Alternating from bead
        // 0 gives both ends and the middle the main colour, which holds for this count of nine.
        art.front.Add(look.Trim(Outline::Circle(centre + Vec2{d.x * rx, d.y * ry}, 0.065),
                                i % 2 == 0 ? look.Main() : look.Second()));
    }
    // The pendant's centre is 0.17 below that of the lowest bead. No variant means a heart, and a
    // variant that Emblem does not know becomes a circle.
    art.front.Add(look.Trim(
        motif::Emblem(look.variant().empty() ? "heart" : look.variant(), centre - Vec2{0, ry + 0.17}, 0.16),
        look.Detail()));
    return art;
}

// The large sheet goes into the back list, while the collar flaps and the clasp go into the front
// list, so the figure comes between them.
ItemArt Cape(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double top = Base(b) + 0.05;
    const double hem = s.kneeY - 0.1;
    const double w = s.shoulderHalfWidth + 0.15;
    ItemArt art;
    // The hem is 0.75 wider than the top on each side and dips 0.08 in the middle; its outer
    // corners stay sharp.
    art.back.Add(look.Cloth(Outline::Closed({{{-w, top}, true},
                                             {{w, top}, true},
                                             {{w + 0.75, hem}, false},
                                             {{0, hem - 0.08}, true},
                                             {{-w - 0.75, hem}, false}}),
                            look.Main(), true));
    // A single fold line on the right, slanting outward with the sheet and ending 0.1 above the
    // hem's corners.
    art.back.Add(look.Seam(Segment({w + 0.1, top - 0.5}, {w + 0.45, hem + 0.1})));
    // Each flap runs from beside the neck to a point 0.12 from the middle; the clasp is centred
    // between these two points.
    for (double side : {-1.0, 1.0}) {
        art.front.Add(look.Cloth(Outline::Closed({{{side * (s.neckHalfWidth + 0.02), top + 0.02}, false},
                                                  {{side * (s.neckHalfWidth + 0.32), top - 0.02}, true},
                                                  {{side * 0.12, top - 0.26}, false}}),
                                 look.Main()));
    }
    art.front.Add(
        look.Trim(motif::Emblem(look.variant().empty() ? "star" : look.variant(), {0, top - 0.2}, 0.15),
                  look.Detail()));
    return art;
}

ItemArt Tie(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double top = Base(b) - 0.02;
    ItemArt art;
    // The blade widens from 0.08 to 0.16 either side of the middle and ends in a point 0.1 below
    // the waist.
    art.front.Add(look.Cloth(Outline::Polygon({{-0.08, top - 0.16},
                                               {0.08, top - 0.16},
                                               {0.16, s.waistY + 0.05},
                                               {0, s.waistY - 0.1},
                                               {-0.16, s.waistY + 0.05}}),
                             look.Main(), true));
    // The knot narrows downward to the blade's upper width and reaches 0.01 past its top edge, so
    // no gap shows between them.
    art.front.Add(look.Cloth(
        Outline::Polygon({{-0.13, top + 0.02}, {0.13, top + 0.02}, {0.08, top - 0.17}, {-0.08, top - 0.17}}),
        look.Main()));
    return art;
}

ItemArt Medal(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 disc{0, Base(b) - 0.62};
    ItemArt art;
    // The ribbon halves converge from the neck to the middle, ending 0.12 above the disc's centre.
    // That is inside its radius of 0.22, so the disc added next covers their ends.
    for (double side : {-1.0, 1.0}) {
        art.front.Add(look.Cloth(Outline::Polygon({{side * (s.neckHalfWidth + 0.02), Base(b) + 0.03},
                                                   {side * (s.neckHalfWidth + 0.18), Base(b) + 0.03},
                                                   {side * 0.1, disc.y + 0.12},
                                                   {side * 0.0, disc.y + 0.12}}),
                                 side > 0 ? look.Main() : look.Second()));
    }
    // The disc and its star take literal colours, so the main and second colours affect just the
    // ribbon.
    art.front.Add(look.Cloth(Outline::Circle(disc, 0.22), look.Fixed({255, 196, 61, 1})));
    art.front.Add(look.Trim(motif::Star(disc, 0.13), look.Fixed({255, 231, 150, 1})));
    return art;
}

ItemArt Bandana(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double top = Base(b) + 0.04;
    const double w = s.neckHalfWidth + 0.32;
    ItemArt art;
    // All three corners are sharp, giving straight sides; the lower point is set 0.05 off the
    // middle.
    art.front.Add(
        look.Cloth(Outline::Closed({{{-w, top}, false}, {{w, top}, false}, {{0.05, top - 0.7}, false}}),
                   look.Main(), true));
    // A small knot over the right-hand corner.
    art.front.Add(look.Cloth(Outline::Ellipse({w - 0.05, top - 0.02}, 0.1, 0.08), look.Main()));
    return art;
}

}  // namespace

// The cut functions are local to this file, so a new one can be reached from elsewhere only once
// it is registered here under its kind and name.
void AddNeckCuts(CutLibrary& library) {
    library.Add("Neck", "scarf", Scarf);
    library.Add("Neck", "bowtie", BowTie);
    library.Add("Neck", "necklace", Necklace);
    library.Add("Neck", "cape", Cape);
    library.Add("Neck", "tie", Tie);
    library.Add("Neck", "medal", Medal);
    library.Add("Neck", "bandana", Bandana);
}

}  // namespace art
