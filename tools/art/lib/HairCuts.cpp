// Hair (kind Hair). Every style has a front part over the face and, where the hair reaches behind
// the head or shoulders, a back part drawn behind the body. The front always covers the
// character's own close crop.
#include <cmath>

#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"

namespace art {

namespace {

// Scoped so that Curly and Spiky do not clash with the hair style functions of the same names. A
// new value also needs a case in FringeEdge.
enum class Fringe { Blunt, Swept, Parted, Scallop, Spiky, Curly };

// Strand lines and a shine, lighter than the ink so that hair reads soft.
Shape Strand(Outline line) {
    // Ink at reduced alpha lets the hair colour show through, whatever that colour is.
    return Shape::Line(std::move(line), style::kInk.WithAlpha(0.55), 0.035);
}
Shape Shine(Outline line) {
    return Shape::Line(std::move(line), {255, 255, 255, 0.45}, 0.07);
}

// The fringe edge across the forehead, from the right temple to the left one.
std::vector<Node> FringeEdge(const Body& b, Fringe fringe) {
    const BodyShape& s = b.shape();
    const double rx = s.headRadiusX;
    const double ry = s.headRadiusY;
    const double y = s.headY;
    // The two ends mirror each other: -8 and 188 degrees both lie 8 degrees below the horizontal.
    // Crown starts and ends its arc at the same angles. The heights below are fractions of the
    // head radius above the head centre, so the fringe follows the size of the head.
    const Vec2 right = b.HeadPoint(-8, 0.06);
    const Vec2 left = b.HeadPoint(188, 0.06);
    switch (fringe) {
        case Fringe::Blunt:
            return {{right, false},
                    {{rx * 0.78, y + ry * 0.32}, false},
                    {{0, y + ry * 0.4}, true},
                    {{-rx * 0.78, y + ry * 0.32}, false},
                    {left, false}};
        case Fringe::Swept:
            // Deliberately lopsided: the edge climbs from 0.22 on the right to 0.62 on the left,
            // then drops to 0.42 at the temple.
            return {{right, false},
                    {{rx * 0.8, y + ry * 0.22}, true},
                    {{rx * 0.2, y + ry * 0.36}, true},
                    {{-rx * 0.45, y + ry * 0.62}, true},
                    {{-rx * 0.82, y + ry * 0.42}, false},
                    {left, false}};
        case Fringe::Parted:
            // The two sides mirror each other except for the parting, which peaks at 0.56 and sits
            // 0.04 right of the middle.
            return {{right, false},
                    {{rx * 0.85, y + ry * 0.22}, true},
                    {{rx * 0.38, y + ry * 0.42}, true},
                    {{0.04, y + ry * 0.56}, false},
                    {{-rx * 0.38, y + ry * 0.42}, true},
                    {{-rx * 0.85, y + ry * 0.22}, true},
                    {left, false}};
        case Fringe::Scallop: {
            std::vector<Node> nodes{{right, false}};
            auto bangs = motif::Scallops({rx * 0.86, y + ry * 0.3}, {-rx * 0.86, y + ry * 0.3}, 4, -0.14);
            nodes.insert(nodes.end(), bangs.begin(), bangs.end());
            nodes.push_back({left, false});
            return nodes;
        }
        case Fringe::Spiky: {
            std::vector<Node> nodes{{right, false}};
            const int spikes = 5;
            // Five spikes need eleven nodes, from 0.86 of the head radius on the right to the same
            // on the left. Even nodes are the notches at 0.5 and odd ones the hanging tips at
            // 0.28, so the edge begins and ends on a notch.
            for (int i = 0; i <= spikes * 2; ++i) {
                const double x = rx * 0.86 - (rx * 1.72) * i / (spikes * 2);
                nodes.push_back({{x, y + ry * (i % 2 == 0 ? 0.5 : 0.28)}, false});
            }
            nodes.push_back({left, false});
            return nodes;
        }
        case Fringe::Curly: {
            std::vector<Node> nodes{{right, false}};
            auto curls = motif::Scallops({rx * 0.9, y + ry * 0.22}, {-rx * 0.9, y + ry * 0.22}, 6, -0.1);
            nodes.insert(nodes.end(), curls.begin(), curls.end());
            nodes.push_back({left, false});
            return nodes;
        }
    }
    // Not reached for the named values. Crown skips the first and last node of the result, so a
    // list without both ends would break it.
    return {};
}

// The top of the head with its fringe: the part of every style that sits over the forehead.
Outline Crown(const Body& b, Fringe fringe, double volume) {
    std::vector<Node> nodes;
    // Runs from the left temple over the top to the right one, so that the fringe, which runs from
    // right to left, can close the outline without crossing it.
    for (double a : {188.0, 150.0, 115.0, 90.0, 65.0, 30.0, -8.0}) {
        // The two nodes below the horizontal are corners with 0.6 of the volume; the others are
        // smooth and get all of it. A volume of 0.14 thus thins to 0.084 at the temples and the
        // hair lies closer there.
        nodes.push_back({b.HeadPoint(a, volume * (a > 0 && a < 180 ? 1.0 : 0.6)), a > 0 && a < 180});
    }
    auto edge = FringeEdge(b, fringe);
    // The ends of the fringe are left out because the arc already has a node at each temple.
    // Keeping them would put two nodes almost on top of each other.
    nodes.insert(nodes.end(), edge.begin() + 1, edge.end() - 1);
    return Outline::Closed(std::move(nodes));
}

// Hair framing the right side of the face, from the temple down to `bottom`.
Outline SideLock(const Body& b, double bottom, double width, double flick = 0) {
    const BodyShape& s = b.shape();
    const double rx = s.headRadiusX;
    const Vec2 top = b.HeadPoint(20, 0.06);
    // Runs down the outer edge to the tip and back up beside the face. For the bob, with width
    // 0.42, the lock at its lower end reaches about 0.23 outside the head radius, its tip 0.08
    // outside and its inner edge 0.19 inside. `flick` pushes the tip out 1.5 times as far as the
    // outer edge, which bends the end outwards.
    return Outline::Closed({{top + Vec2{-0.3, 0.05}, true},
                            {b.HeadPoint(0, 0.12), true},
                            {{rx + width * 0.55 + flick, bottom + 0.05}, true},
                            {{rx + width * 0.2 + flick * 1.5, bottom}, false},
                            {{rx - width * 0.45, bottom + 0.2}, true},
                            {{rx * 0.86, s.headY + s.headRadiusY * 0.1}, true}});
}

// A long lock falling from the right temple over the shoulder, curling out at its tip.
Outline LongLock(const Body& b, double bottom) {
    const BodyShape& s = b.shape();
    const double rx = s.headRadiusX;
    // The outer edge goes from 0.2 beyond the head radius in to 0.12, halfway between the bottom
    // of the head and `bottom`, then out to 0.32 at the tip. That narrowing makes the curl, and it
    // needs `bottom` to lie well below the head.
    return Outline::Closed({{b.HeadPoint(25, 0.02) + Vec2{-0.25, 0.05}, true},
                            {b.HeadPoint(0, 0.14), true},
                            {{rx + 0.2, s.headY - s.headRadiusY * 0.8}, true},
                            {{rx + 0.12, (s.headY - s.headRadiusY + bottom) / 2}, true},
                            {{rx + 0.32, bottom}, false},
                            {{rx - 0.22, bottom + 0.22}, true},
                            {{rx - 0.2, s.headY - s.headRadiusY * 0.6}, true},
                            {{rx * 0.84, s.headY + s.headRadiusY * 0.1}, true}});
}

// A mass of hair behind the head, as wide as `volume` beyond the head, down to `bottom`.
Outline BackMass(const Body& b, double bottom, double volume, bool wavyEnds = false) {
    const BodyShape& s = b.shape();
    // From here on `rx` includes the volume, unlike in the functions above, where it is the bare
    // head radius.
    const double rx = s.headRadiusX + volume;
    std::vector<Node> nodes{
        {b.HeadPoint(90, volume), true}, {b.HeadPoint(40, volume), true}, {{rx, s.headY - 0.2}, true}};
    // Both kinds of ending run from right to left, between the right side above and the left side
    // below. The wavy one is set 0.05 wider and 0.1 higher than the plain one, whose corners are
    // drawn in by 0.05.
    if (wavyEnds) {
        auto ends = motif::Scallops({rx + 0.05, bottom + 0.1}, {-rx - 0.05, bottom + 0.1}, 5, -0.12);
        nodes.insert(nodes.end(), ends.begin(), ends.end());
    } else {
        nodes.push_back({{rx - 0.05, bottom}, false});
        nodes.push_back({{-rx + 0.05, bottom}, false});
    }
    nodes.push_back({{-rx, s.headY - 0.2}, true});
    nodes.push_back({b.HeadPoint(140, volume), true});
    return Outline::Closed(std::move(nodes));
}

// Call this after adding the Crown, or the Crown will cover the lines. The strands are set at
// fixed distances from the top of the head, while the shine follows its curve on the upper left.
// Curly, Afro and Spiky do without it and add a Shine of their own.
void AddStrands(Drawing& d, const Body& b) {
    const BodyShape& s = b.shape();
    const double top = s.headY + s.headRadiusY;
    d.Add(Strand(Curve({-0.15, top - 0.02}, {-0.35, top - 0.25}, {-0.5, top - 0.55})));
    d.Add(Strand(Curve({0.3, top - 0.06}, {0.45, top - 0.28}, {0.55, top - 0.52})));
    d.Add(Shine(Curve(b.HeadPoint(140, -0.02), b.HeadPoint(122, 0.02), b.HeadPoint(104, 0.03))));
}

void AddTie(Drawing& d, const Look& look, Vec2 at, double radius) {
    d.Add(look.Trim(Outline::Ellipse(at, radius, radius * 0.7), look.Detail()));
}

ItemArt Bob(const Body& b, const Look& look) {
    // Shared by the back and the side locks so that the bob ends at one level all round, 0.2 above
    // the chin.
    const double bottom = b.ChinY() + 0.2;
    ItemArt art;
    art.back.Add(look.Cloth(BackMass(b, bottom, 0.22), look.Main()));
    // Added before the Crown so that it hides the upper ends of the locks and the fringe runs over
    // them. The other styles with hair beside the face keep the same order.
    AddPair(art.front, look.Cloth(SideLock(b, bottom, 0.42), look.Main()));
    art.front.Add(look.Cloth(Crown(b, Fringe::Blunt, 0.14), look.Main()));
    AddStrands(art.front, b);
    // An empty variant means no clip. Otherwise it names the emblem to draw.
    if (!look.variant().empty()) {
        const Vec2 clip = b.HeadPoint(35, 0.0);
        art.front.Add(look.Trim(motif::Emblem(look.variant(), clip, 0.2), look.Second()));
    }
    return art;
}

ItemArt Long(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double bottom = s.shoulderY - 1.1;
    ItemArt art;
    art.back.Add(look.Cloth(BackMass(b, bottom, 0.26, true), look.Main()));
    // The locks stop 0.35 above the lower end of the back hair, so the wavy ends stay visible
    // below them.
    AddPair(art.front, look.Cloth(LongLock(b, s.shoulderY - 0.75), look.Main()));
    art.front.Add(look.Cloth(Crown(b, Fringe::Parted, 0.14), look.Main()));
    AddStrands(art.front, b);
    // "band" is the one variant this style acts on; others draw plain long hair. The band follows
    // the head at 0.12 to 0.16, close to the Crown's 0.14, and comes last so that it lies over the
    // hair.
    if (look.variant() == "band") {
        AddInkedLine(art.front,
                     Outline::Open({{b.HeadPoint(172, 0.12), false},
                                    {b.HeadPoint(120, 0.16), true},
                                    {b.HeadPoint(60, 0.16), true},
                                    {b.HeadPoint(8, 0.12), false}}),
                     look.Second(), 0.1);
    }
    return art;
}

ItemArt Pigtails(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    ItemArt art;
    // The back hair ends 0.45 above the chin, so that it looks gathered up and the tails carry the
    // length.
    art.back.Add(look.Cloth(BackMass(b, b.ChinY() + 0.45, 0.12), look.Main()));
    for (double side : {-1.0, 1.0}) {
        const Vec2 root{side * (s.headRadiusX + 0.05), s.headY + 0.15};
        const Vec2 tip{side * (s.headRadiusX + 0.55), s.shoulderY - 0.45};
        // Goes from the root along the outer edge to the tip and back along the inner one.
        // Sideways offsets are multiplied by `side`, and the inner edge uses -side to bend towards
        // the head on both sides.
        art.back.Add(look.Cloth(Outline::Closed({{root + Vec2{0, 0.18}, true},
                                                 {root + Vec2{side * 0.5, 0.05}, true},
                                                 {Lerp(root, tip, 0.6) + Vec2{side * 0.28, 0}, true},
                                                 {tip, false},
                                                 {Lerp(root, tip, 0.55) + Vec2{-side * 0.15, 0}, true},
                                                 {root + Vec2{0, -0.15}, true}}),
                                look.Main()));
        AddTie(art.front, look, root + Vec2{side * 0.12, 0.02}, 0.13);
    }
    art.front.Add(look.Cloth(Crown(b, Fringe::Scallop, 0.12), look.Main()));
    AddStrands(art.front, b);
    return art;
}

ItemArt Buns(const Body& b, const Look& look) {
    ItemArt art;
    art.back.Add(look.Cloth(BackMass(b, b.ChinY() + 0.5, 0.1), look.Main()));
    // The angles mirror each other about 90, the top of the head, at 42 degrees to either side.
    for (double angle : {48.0, 132.0}) {
        const Vec2 at = b.HeadPoint(angle, 0.25);
        // The centre is 0.25 outside the head and the radius is 0.42, so the bun sinks 0.17 into
        // the head. Being in the back part, it has that piece hidden.
        art.back.Add(look.Cloth(Outline::Circle(at, 0.42), look.Main()));
        art.back.Add(Strand(Curve(at + Vec2{-0.2, 0.1}, at + Vec2{0, 0.2}, at + Vec2{0.22, 0.06})));
        AddTie(art.front, look, b.HeadPoint(angle, 0.02), 0.12);
    }
    art.front.Add(look.Cloth(Crown(b, Fringe::Blunt, 0.12), look.Main()));
    AddStrands(art.front, b);
    return art;
}

ItemArt Ponytail(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    ItemArt art;
    // A single root on the right, with no loop over the sides: this style is meant to be uneven,
    // and its tail hangs in the back part.
    const Vec2 root = b.HeadPoint(35, 0.1);
    const Vec2 tip{s.headRadiusX + 0.75, s.shoulderY - 0.6};
    art.back.Add(look.Cloth(BackMass(b, b.ChinY() + 0.45, 0.12), look.Main()));
    art.back.Add(look.Cloth(Outline::Closed({{root + Vec2{-0.15, 0.1}, true},
                                             {root + Vec2{0.45, 0.12}, true},
                                             {Lerp(root, tip, 0.55) + Vec2{0.35, 0}, true},
                                             {tip, false},
                                             {Lerp(root, tip, 0.5) + Vec2{-0.1, 0}, true},
                                             {root + Vec2{0, -0.2}, true}}),
                            look.Main()));
    art.front.Add(look.Cloth(Crown(b, Fringe::Swept, 0.13), look.Main()));
    // Has to follow the Crown. The root lies 0.1 outside the head, within the Crown's volume of
    // 0.13, so a tie added earlier would be largely covered.
    AddTie(art.front, look, root + Vec2{0.05, 0}, 0.14);
    AddStrands(art.front, b);
    return art;
}

Outline Cloud(Vec2 centre, double radiusX, double radiusY, int bumps, double bump) {
    std::vector<Node> nodes;
    for (int i = 0; i < bumps; ++i) {
        // Goes clockwise from the top with two nodes for each bump: a corner on the ellipse, then
        // a smooth node half a step on, pushed out by `bump`. With 14 bumps the corners are about
        // 25.7 degrees apart and the crests lie 12.9 degrees after them.
        const double a = 90.0 - 360.0 * i / bumps;
        const double mid = a - 180.0 / bumps;
        const Vec2 d = FromAngle(a);
        const Vec2 m = FromAngle(mid);
        nodes.push_back({{centre.x + d.x * radiusX, centre.y + d.y * radiusY}, false});
        nodes.push_back({{centre.x + m.x * (radiusX + bump), centre.y + m.y * (radiusY + bump)}, true});
    }
    return Outline::Closed(std::move(nodes));
}

ItemArt Curly(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    ItemArt art;
    art.back.Add(look.Cloth(Cloud({0, s.headY - 0.05}, s.headRadiusX + 0.35, s.headRadiusY + 0.3, 14, 0.12),
                            look.Main()));
    // Small curls in front of the sides of the head link the fringe with the cloud behind. The
    // Crown added next covers their upper edge.
    for (double side : {-1.0, 1.0}) {
        art.front.Add(
            look.Cloth(Outline::Circle({side * (s.headRadiusX + 0.05), s.headY - 0.15}, 0.2), look.Main()));
    }
    art.front.Add(look.Cloth(Crown(b, Fringe::Curly, 0.18), look.Main()));
    art.front.Add(Shine(Curve(b.HeadPoint(140, 0.02), b.HeadPoint(122, 0.06), b.HeadPoint(104, 0.07))));
    return art;
}

ItemArt Afro(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    ItemArt art;
    // Raised by 0.3 as well as larger, so most of the extra volume goes upwards: before the bumps
    // it stands 0.75 above the head but reaches only 0.15 below it.
    art.back.Add(look.Cloth(Cloud({0, s.headY + 0.3}, s.headRadiusX + 0.55, s.headRadiusY + 0.45, 16, 0.12),
                            look.Main()));
    art.front.Add(look.Cloth(Crown(b, Fringe::Curly, 0.22), look.Main()));
    // At 0.25 to 0.35 this shine lies outside the Crown's 0.22, on the cloud behind it.
    art.front.Add(Shine(Curve(b.HeadPoint(145, 0.25), b.HeadPoint(125, 0.32), b.HeadPoint(105, 0.35))));
    if (!look.variant().empty()) {
        art.front.Add(look.Trim(motif::Emblem(look.variant(), b.HeadPoint(40, 0.2), 0.2), look.Second()));
    }
    return art;
}

ItemArt Short(const Body& b, const Look& look) {
    ItemArt art;
    art.back.Add(look.Cloth(BackMass(b, b.shape().headY + 0.1, 0.08), look.Main()));
    art.front.Add(look.Cloth(Crown(b, Fringe::Swept, 0.1), look.Main()));
    AddStrands(art.front, b);
    return art;
}

ItemArt Spiky(const Body& b, const Look& look) {
    ItemArt art;
    std::vector<Node> top;
    const int spikes = 7;
    for (int i = 0; i <= spikes * 2; ++i) {
        // Fifteen nodes from 190 to -10 degrees, about 14.3 apart. Odd ones are tips at 0.34 and
        // even ones valleys at 0.06, which makes seven spikes with the middle one pointing
        // straight up.
        const double a = 190.0 - 200.0 * i / (spikes * 2);
        top.push_back({b.HeadPoint(a, i % 2 == 1 ? 0.34 : 0.06), false});
    }
    art.back.Add(look.Cloth(Outline::Closed(top), look.Main()));
    // A volume of 0.08 is just enough to cover the valleys at 0.06, so only the spikes stand out
    // from behind the Crown.
    art.front.Add(look.Cloth(Crown(b, Fringe::Spiky, 0.08), look.Main()));
    art.front.Add(Shine(Curve(b.HeadPoint(140, -0.02), b.HeadPoint(122, 0.02), b.HeadPoint(104, 0.03))));
    return art;
}

ItemArt Braids(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    ItemArt art;
    art.back.Add(look.Cloth(BackMass(b, b.ChinY() + 0.4, 0.12), look.Main()));
    for (double side : {-1.0, 1.0}) {
        const Vec2 top{side * (s.headRadiusX * 0.9), s.headY - 0.25};
        const Vec2 bottom{side * (s.headRadiusX * 0.78), s.shoulderY - 0.85};
        const int links = 5;
        for (int i = 0; i < links; ++i) {
            // The half step centres each link in its share of the braid: 0.1, 0.3, 0.5, 0.7 and
            // 0.9 of the way down.
            const Vec2 at = Lerp(top, bottom, (i + 0.5) / links);
            art.front.Add(
                look.Cloth(Outline::Ellipse(at, 0.2, (bottom - top).Length() / links * 0.62), look.Main()));
        }
        AddTie(art.front, look, bottom, 0.12);
        // The loose end starts 0.05 below the centre of the tie and is painted after it, so it
        // overlaps the tie's lower edge.
        art.front.Add(
            look.Cloth(motif::Drop(bottom - Vec2{0, 0.05}, bottom - Vec2{0, 0.32}, 0.26), look.Main()));
    }
    art.front.Add(look.Cloth(Crown(b, Fringe::Parted, 0.12), look.Main()));
    AddStrands(art.front, b);
    return art;
}

}  // namespace

void AddHairCuts(CutLibrary& library) {
    // Links each style name to its function. The name is what the library is given, so a function
    // can be renamed freely while a changed string breaks whatever asks for the old one.
    library.Add("Hair", "bob", Bob);
    library.Add("Hair", "long", Long);
    library.Add("Hair", "pigtails", Pigtails);
    library.Add("Hair", "buns", Buns);
    library.Add("Hair", "ponytail", Ponytail);
    library.Add("Hair", "curly", Curly);
    library.Add("Hair", "afro", Afro);
    library.Add("Hair", "short", Short);
    library.Add("Hair", "spiky", Spiky);
    library.Add("Hair", "braids", Braids);
}

}  // namespace art
