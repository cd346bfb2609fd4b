// Footwear (kind Foot), a pair drawn as one: sneakers, boots, sandals, ballet flats, wellies, slippers.
#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"

namespace art {

namespace {

// Base distance between the foot and the upper, in world units. Cuts add to it for bulkier
// footwear: boots use 0.08 and wellies 0.12, while sandals and socks pass smaller values of their
// own.
constexpr double kShoeEase = 0.06;

// The right shoe around the foot, its top edge at `topY` (at or above the ankle).
Outline Shoe(const Body& b, double topY, double ease, double toeRound = 1.0) {
    const BodyShape& s = b.shape();
    // Everything along the foot is measured from this point. The heel lies 0.5 foot lengths to one
    // side and the toe 0.62 to the other, so the shoe reaches further towards the toe.
    const Vec2 foot = b.Foot();
    const double length = s.footLength;
    const Vec2 outer = b.LegOuter(topY, ease + 0.05);
    const Vec2 inner = b.LegInner(topY, ease + 0.05);
    // The nodes run in one direction round the shoe: heel and toe at the ground, over the toe and
    // instep, up the outer leg, across the opening and down the inner leg to the heel. A new node
    // must go in at its place in that circuit, or the outline crosses itself.
    std::vector<Node> nodes{{{foot.x - length * 0.5 - ease, -0.01}, false},
                            {{foot.x + length * 0.62 + ease, -0.01}, false},
                            {{foot.x + length * 0.62 + ease, s.footHeight * 0.55 * toeRound + 0.04}, true},
                            {{foot.x + length * 0.3, s.footHeight + ease + 0.02}, true}};
    // A tall shaft needs a node near the ankle to follow the leg. A low shoe must go without it:
    // sneakers open at ankleY + 0.14, so a node at ankleY + 0.15 would lie above their opening.
    // Socks, at ankleY + 0.22, do get it.
    if (topY > s.ankleY + 0.2) nodes.push_back({b.LegOuter(s.ankleY + 0.15, ease + 0.05), true});
    nodes.push_back({outer, false});
    nodes.push_back({inner, false});
    nodes.push_back({{foot.x - length * 0.5 - ease, s.footHeight * 0.7}, true});
    return Outline::Closed(std::move(nodes));
}

Outline Sole(const Body& b, double height, double ease) {
    // Uses the same 0.5 and 0.62 factors as Shoe, so a change to one needs the other. With equal
    // ease the sole sticks out 0.02 at the heel and 0.03 to 0.04 at the toe, and its underside is
    // 0.02 lower.
    const BodyShape& s = b.shape();
    const Vec2 foot = b.Foot();
    return Outline::Closed({{{foot.x - s.footLength * 0.5 - ease - 0.02, -0.03}, false},
                            {{foot.x + s.footLength * 0.62 + ease + 0.03, -0.03}, false},
                            {{foot.x + s.footLength * 0.62 + ease + 0.04, height}, true},
                            {{foot.x - s.footLength * 0.5 - ease - 0.02, height}, false}});
}

ItemArt Sneakers(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 foot = b.Foot();
    ItemArt art;
    // The pieces describe the right foot, and AddPair supplies both. Later pieces are painted over
    // earlier ones, so the upper comes first and the sole then hides its lower edge.
    AddPair(art.front, look.Cloth(Shoe(b, s.ankleY + 0.14, kShoeEase), look.Main(), true));
    AddPair(art.front, look.Cloth(Sole(b, 0.1, kShoeEase), look.Fixed({255, 255, 255, 1})));
    // The toe cap starts at 0.08 and follows the sole in the list, so it laps over the top 0.02 of
    // the 0.1 high sole.
    AddPair(art.front,
            look.Trim(Outline::Closed({{{foot.x + s.footLength * 0.2, 0.08}, false},
                                       {{foot.x + s.footLength * 0.64, 0.08}, false},
                                       {{foot.x + s.footLength * 0.55, s.footHeight * 0.7}, true}}),
                      look.Second()));
    // Two lace crosses step down the instep: the first is centred at foot.x - 0.04 and 0.06 above
    // the foot height, the second at foot.x + 0.05 and level with it.
    for (int i = 0; i < 2; ++i) {
        const Vec2 at{foot.x - 0.04 + 0.09 * i, s.footHeight + 0.06 - 0.06 * i};
        AddPair(art.front, look.Seam(Segment(at + Vec2{-0.06, -0.04}, at + Vec2{0.06, 0.04})));
        AddPair(art.front, look.Seam(Segment(at + Vec2{-0.06, 0.04}, at + Vec2{0.06, -0.04})));
    }
    return art;
}

ItemArt Boots(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double top = s.kneeY - 0.3;
    ItemArt art;
    AddPair(art.front, look.Cloth(Shoe(b, top, kShoeEase + 0.02), look.Main(), true));
    // The sole keeps the plain ease although the boot has 0.02 more. Its own 0.02 at the heel
    // makes up for that, so both end at the same x there.
    AddPair(art.front, look.Cloth(Sole(b, 0.09, kShoeEase), look.Detail()));
    // Measured at the height of the shaft's opening, but with ease 0.16 against the shaft's 0.08 +
    // 0.05 = 0.13. The cuff therefore stands 0.03 proud on each side and covers the edge of the
    // shaft.
    const Vec2 outer = b.LegOuter(top, kShoeEase + 0.1);
    const Vec2 inner = b.LegInner(top, kShoeEase + 0.1);
    // The lower corners are shifted straight down from the points at the opening, so the cuff
    // hangs upright instead of following the calf. Its raised middle covers the straight top edge
    // of the shaft.
    AddPair(art.front, look.Cloth(Outline::Closed({{inner + Vec2{0, -0.18}, false},
                                                   {outer + Vec2{0, -0.18}, false},
                                                   {outer + Vec2{0.02, 0.04}, true},
                                                   {Lerp(inner, outer, 0.5) + Vec2{0, 0.08}, true},
                                                   {inner + Vec2{-0.02, 0.04}, true}}),
                                  look.Second()));
    return art;
}

ItemArt Sandals(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 foot = b.Foot();
    ItemArt art;
    // There is no upper here, so the sole keeps closer to the foot and goes first, with the straps
    // lying over it.
    AddPair(art.front, look.Cloth(Sole(b, 0.08, 0.03), look.Second()));
    const double ankle = s.ankleY + 0.03;
    AddPair(art.front,
            look.Cloth(Outline::Polygon({b.LegInner(ankle, 0.05), b.LegOuter(ankle, 0.05),
                                         b.LegOuter(ankle - 0.1, 0.06), b.LegInner(ankle - 0.1, 0.06)}),
                       look.Main()));
    // An arched strap across the toes. Both ends go down to 0.05, below the top of the 0.08 high
    // sole, so no gap shows between them. The two middle nodes, 0.06 above and below the foot
    // height, give the strap its thickness.
    AddPair(art.front, look.Cloth(Outline::Closed({{{foot.x + 0.0, 0.05}, false},
                                                   {{foot.x + 0.12, s.footHeight + 0.06}, true},
                                                   {{foot.x + 0.26, 0.05}, false},
                                                   {{foot.x + 0.13, s.footHeight - 0.06}, true}}),
                                  look.Main()));
    // Centred on the toe strap: 0.13 is half of its 0.26 width, and the foot height lies midway
    // between its upper and lower edge.
    AddPair(art.front, look.Trim(motif::Flower({foot.x + 0.13, s.footHeight}, 0.1), look.Detail()));
    return art;
}

ItemArt Flats(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 foot = b.Foot();
    ItemArt art;
    // Frilled ankle socks under the shoes.
    AddPair(art.front, look.Cloth(Shoe(b, s.ankleY + 0.22, 0.04), look.Fixed({255, 255, 255, 1})));
    // The shoe has ease 0.06 against the sock's 0.04, so it covers the sock along the ground and
    // at both ends. The sock shows only above the low upper edge.
    AddPair(
        art.front,
        look.Cloth(Outline::Closed({{{foot.x - s.footLength * 0.5 - kShoeEase, -0.01}, false},
                                    {{foot.x + s.footLength * 0.62 + kShoeEase, -0.01}, false},
                                    {{foot.x + s.footLength * 0.6 + kShoeEase, s.footHeight * 0.6}, true},
                                    {{foot.x + s.footLength * 0.2, s.footHeight * 0.75}, true},
                                    {{foot.x - s.footLength * 0.5 - kShoeEase, s.footHeight * 0.55}, true}}),
                   look.Main(), true));
    // The strap starts at the shoe's upper edge and stops 0.12 below the top of the sock, which
    // leaves the sock's rim visible.
    AddPair(art.front, look.Cloth(Outline::Polygon({{foot.x - 0.12, s.footHeight * 0.7},
                                                    {foot.x - 0.02, s.footHeight * 0.72},
                                                    {foot.x - 0.02, s.ankleY + 0.1},
                                                    {foot.x - 0.12, s.ankleY + 0.1}}),
                                  look.Main()));
    AddPair(art.front, look.Trim(Outline::Circle({foot.x + s.footLength * 0.25, s.footHeight * 0.62}, 0.07),
                                 look.Second()));
    return art;
}

ItemArt Wellies(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const double top = s.kneeY - 0.1;
    ItemArt art;
    AddPair(art.front, look.Cloth(Shoe(b, top, kShoeEase + 0.06), look.Main(), true));
    AddPair(art.front, look.Cloth(Sole(b, 0.12, kShoeEase + 0.02), look.Second()));
    // The band's ease of kShoeEase + 0.11 equals the boot's kShoeEase + 0.06 plus the 0.05 that
    // Shoe adds to a shaft. Change these together, or the band's ends no longer line up with the
    // sides of the boot.
    const double band = top - 0.22;
    AddPair(art.front, look.Trim(Outline::Polygon({b.LegInner(band, kShoeEase + 0.11),
                                                   b.LegOuter(band, kShoeEase + 0.11),
                                                   b.LegOuter(band - 0.1, kShoeEase + 0.11),
                                                   b.LegInner(band - 0.1, kShoeEase + 0.11)}),
                                 look.Second()));
    return art;
}

ItemArt Slippers(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 foot = b.Foot();
    ItemArt art;
    // Ears, slipper and face are all placed from this centre, so moving it moves the whole animal.
    const Vec2 centre{foot.x + 0.04, s.footHeight * 0.55};
    // Long bunny ears, or round bear ears with the variant "bear".
    const bool bear = look.variant() == "bear";
    // Bear ears are wider, so their offsets are spread by 1.6: -0.128 and 0.16 lie 0.288 apart,
    // which leaves a gap between ears 0.2 wide. Unspread they would be 0.18 apart and overlap. The
    // ears come before the slipper, which covers whatever part of them it reaches.
    for (double dx : {-0.08, 0.1}) {
        const Vec2 at = centre + Vec2{dx * (bear ? 1.6 : 1.0), s.footHeight + (bear ? 0.06 : 0.2)};
        const double rx = bear ? 0.1 : 0.08;
        const double ry = bear ? 0.1 : 0.2;
        AddPair(art.front, look.Cloth(Outline::Ellipse(at, rx, ry), look.Main()));
        AddPair(art.front, look.Trim(Outline::Ellipse(at, rx * 0.45, ry * 0.65), look.Second()));
    }
    AddPair(art.front, look.Cloth(Outline::Ellipse(centre, s.footLength * 0.62 + kShoeEase,
                                                   s.footHeight * 0.75 + 0.06, 10),
                                  look.Main(), true));
    // The face sits off centre, towards the toe, and has to follow the slipper's body in the list
    // or it would be covered.
    AddPair(art.front, look.Trim(Outline::Circle(centre + Vec2{0.22, 0.02}, 0.05), look.Second()));
    // The dark dots repeat the numbers of style::kInk instead of referring to it, so a change of
    // ink colour must be made here too.
    AddPair(art.front,
            look.Trim(Outline::Circle(centre + Vec2{-0.02, 0.08}, 0.035), look.Fixed({74, 44, 64, 1})));
    AddPair(art.front,
            look.Trim(Outline::Circle(centre + Vec2{0.12, 0.1}, 0.035), look.Fixed({74, 44, 64, 1})));
    return art;
}

}  // namespace

// The cuts are local to this source file, so this registration is what makes them reachable, by
// kind and cut name.
void AddShoeCuts(CutLibrary& library) {
    library.Add("Foot", "sneakers", Sneakers);
    library.Add("Foot", "boots", Boots);
    library.Add("Foot", "sandals", Sandals);
    library.Add("Foot", "flats", Flats);
    library.Add("Foot", "wellies", Wellies);
    library.Add("Foot", "slippers", Slippers);
}

}  // namespace art
