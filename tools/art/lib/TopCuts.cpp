// Tops (kind Tshirt) and outer layers (kind Body): jackets, cardigans, waistcoats, coats, hoodies.
#include <cmath>

#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"
#include "Tailor.h"

namespace art {

namespace {

// How far long sleeves reach on the arm's scale from shoulder 0 to wrist 1. Some cuts add 0.02 to
// 0.04 for cuffs.
constexpr double kLongSleeve = 0.92;

// The common hem height of the tops. Trunks, hem bands and front seams all take it from here, so
// they move together.
double TeeHem(const Body& b) {
    return b.shape().hipY - 0.12;
}

void AddEmblem(Drawing& d, const Body& b, const Look& look) {
    // A look without a variant has no emblem; otherwise the variant is the name of the motif.
    if (look.variant().empty()) return;
    const BodyShape& s = b.shape();
    const Vec2 at{0.02, (b.ArmpitY() + s.waistY) / 2 + 0.05};
    d.Add(look.Trim(motif::Emblem(look.variant(), at, 0.24), look.Second()));
}

void AddNeckband(Drawing& d, const Body& b, const Look& look, double depth) {
    const BodyShape& s = b.shape();
    // `depth` has to be the neck depth given to Tailor::Top, because the seam runs 0.06 below that
    // neckline at the centre: with 0.17 the cloth ends at shoulderY - 0.17 and the seam passes
    // shoulderY - 0.23.
    const Vec2 side{s.neckHalfWidth + 0.05, s.shoulderY + 0.02};
    d.Add(look.Seam(Curve(side.Mirrored() + Vec2{0.02, -0.04}, {0, s.shoulderY - depth - 0.06},
                          side + Vec2{-0.02, -0.04})));
}

ItemArt Tee(const Body& b, const Look& look) {
    const Tailor t(b);
    ItemArt art;
    const Outline sleeve = t.Sleeve(0.33, Tailor::kEase, 0.04);
    AddPair(art.front, look.Cloth(sleeve, look.Main(), true));
    // The hem seam sits 0.05 before the sleeve's end. It reaches 0.1 beyond the arm on each side,
    // just short of the 0.11 that ease and flare give the sleeve's edge, so it stays on the cloth.
    AddPair(art.front, look.Seam(Segment(b.ArmPoint(0.28, b.ArmHalfWidth(0.28) + 0.1),
                                         b.ArmPoint(0.28, -b.ArmHalfWidth(0.28) - 0.1))));
    // The trunk follows the sleeves so that it covers their inner ends at the shoulder. The other
    // sleeved cuts keep the same order.
    art.front.Add(look.Cloth(t.Top(0.17, 0.04, TeeHem(b)), look.Main(), true));
    AddNeckband(art.front, b, look, 0.17);
    AddEmblem(art.front, b, look);
    return art;
}

ItemArt LongSleeve(const Body& b, const Look& look) {
    const Tailor t(b);
    ItemArt art;
    AddPair(art.front, look.Cloth(t.Sleeve(kLongSleeve), look.Main(), true));
    // Ends where the sleeve ends but has 0.02 more ease, so it covers the sleeve's sides.
    AddPair(art.front, look.Cloth(t.Cuff(kLongSleeve, 0.12, Tailor::kEase + 0.02), look.Second()));
    art.front.Add(look.Cloth(t.Top(0.15, 0.04, TeeHem(b)), look.Main(), true));
    // Centred 0.06 above the hem and 0.14 high, the band spans from 0.01 below the hem to 0.13
    // above it, which hides the trunk's lower corners.
    art.front.Add(look.Cloth(t.Belt(TeeHem(b) + 0.06, 0.14, Tailor::kEase + 0.01), look.Second()));
    AddNeckband(art.front, b, look, 0.15);
    AddEmblem(art.front, b, look);
    return art;
}

ItemArt Tank(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double hem = TeeHem(b);
    // Drawn node by node, because Tailor::Top reaches out to the shoulder for a sleeve. Here the
    // cloth stops 0.3 beyond the neck, which leaves straps 0.24 wide.
    std::vector<Node> half{{{0, s.shoulderY - 0.36}, true},
                           {{s.neckHalfWidth + 0.06, s.shoulderY + 0.04}, false},
                           {{s.neckHalfWidth + 0.3, s.shoulderY + 0.01}, false},
                           {t.Side(b.ArmpitY() - 0.06), true},
                           {t.Side(s.waistY), true},
                           {t.Side(hem) + Vec2{0.06, 0}, false},
                           {{0, hem - 0.02}, false}};
    ItemArt art;
    art.front.Add(look.Cloth(Outline::Symmetric(half), look.Main(), true));
    // A frilled band along the hem.
    const Vec2 low = t.Side(hem - 0.08) + Vec2{0.1, 0};
    // The scallops form the lower edge from left to right. The two nodes added after them go back
    // along the top from right to left, and in the other order the band would cross itself. It
    // starts 0.1 above the hem and so overlaps the trunk.
    std::vector<Node> band = motif::Scallops(low.Mirrored(), low, 7, -0.07);
    band.push_back({t.Side(hem + 0.1) + Vec2{0.06, 0}, false});
    band.push_back({t.Side(hem + 0.1).Mirrored() - Vec2{0.06, 0}, false});
    art.front.Add(look.Cloth(Outline::Closed(band), look.Second()));
    AddEmblem(art.front, b, look);
    return art;
}

ItemArt Shirt(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    ItemArt art;
    AddPair(art.front, look.Cloth(t.Sleeve(0.36, Tailor::kEase, 0.05), look.Main(), true));
    art.front.Add(look.Cloth(t.Top(0.34, 0.05, TeeHem(b), Tailor::kEase, 0.02, true), look.Main(), true));
    const Vec2 neck{s.neckHalfWidth + 0.05, s.shoulderY + 0.04};
    // The right half of the collar. Its inner points stay 0.02 from the centre line, so the two
    // halves leave a narrow gap just above the tip of the V neck.
    const Outline collar = Outline::Closed({{neck + Vec2{-0.1, 0.02}, false},
                                            {neck + Vec2{0.12, -0.04}, true},
                                            {{0.2, s.shoulderY - 0.3}, false},
                                            {{0.02, s.shoulderY - 0.32}, false}});
    AddPair(art.front, look.Cloth(collar, look.Second()));
    // Starts at the tip of the V, which is the neck depth of 0.34 given to Top above. Change both
    // together.
    art.front.Add(look.Seam(Segment({0, s.shoulderY - 0.34}, {0, TeeHem(b) + 0.02})));
    AddButtons(art.front, look, {0.0, s.shoulderY - 0.48}, 3, 0.3);
    const Outline pocket = Outline::Polygon({{0.2, b.ArmpitY() - 0.02},
                                             {0.42, b.ArmpitY() - 0.02},
                                             {0.42, b.ArmpitY() - 0.25},
                                             {0.2, b.ArmpitY() - 0.25}});
    // Added once and not as a pair, so the shirt has a pocket on one side only.
    art.front.Add(look.Trim(pocket, look.Second()));
    return art;
}

ItemArt Sweater(const Body& b, const Look& look) {
    const Tailor t(b);
    // The other pieces build on this ease. Cuffs and hem band add a little more, so that they
    // stand out from the knitted cloth they cover.
    const double ease = Tailor::kEase + 0.03;
    ItemArt art;
    AddPair(art.front, look.Cloth(t.Sleeve(kLongSleeve, ease), look.Main(), true));
    AddPair(art.front, look.Cloth(t.Cuff(kLongSleeve + 0.02, 0.14, ease + 0.02), look.Second()));
    art.front.Add(look.Cloth(t.Top(0.1, 0.04, TeeHem(b) - 0.04, ease), look.Main(), true));
    // The trunk's hem is 0.04 below TeeHem here, so the band sits lower than on the long-sleeved
    // top: it spans from TeeHem - 0.05 to TeeHem + 0.11 and still reaches 0.01 past the hem at the
    // sides.
    art.front.Add(look.Cloth(t.Belt(TeeHem(b) + 0.03, 0.16, ease + 0.01), look.Second()));
    const BodyShape& s = b.shape();
    const Vec2 side{s.neckHalfWidth + 0.06, s.shoulderY + 0.05};
    // A closed ring of collar: the upper edge runs from left to right and the lower edge back
    // again. At the centre it covers shoulderY - 0.08 to shoulderY - 0.2, and so hides the trunk's
    // neckline at shoulderY - 0.1.
    art.front.Add(look.Cloth(Outline::Closed({{side.Mirrored(), false},
                                              {{0, s.shoulderY - 0.08}, true},
                                              {side, false},
                                              {side + Vec2{0.05, -0.1}, true},
                                              {{0, s.shoulderY - 0.2}, true},
                                              {side.Mirrored() + Vec2{-0.05, -0.1}, true}}),
                             look.Second()));
    AddEmblem(art.front, b, look);
    return art;
}

// The right front panel of an open jacket from the neck to `hem`, leaving `gap` in the middle.
Outline OpenFront(const Tailor& t, double hem, double gap, double ease, double flare, bool sleeveless) {
    const Body& b = t.body();
    const BodyShape& s = b.shape();
    // The front edge and the neck point are repeated in Lapel, whose first and last nodes must
    // match these two for the lapel to lie on the panel's edge.
    std::vector<Node> nodes{{{gap, s.shoulderY - 0.45}, false},
                            {{s.neckHalfWidth + 0.1, s.shoulderY + 0.06}, false}};
    // Without sleeves the panel ends in a strap near the neck and a lower armhole. With sleeves it
    // goes out to the shoulder, where it covers the sleeve's inner end.
    if (sleeveless) {
        nodes.push_back({{s.neckHalfWidth + 0.32, s.shoulderY + 0.02}, false});
        nodes.push_back({t.Side(b.ArmpitY() - 0.08, ease), true});
    } else {
        nodes.push_back({{s.shoulderHalfWidth + ease * 0.7, s.shoulderY - 0.08}, true});
        nodes.push_back({t.Side(b.ArmpitY(), ease), true});
    }
    // One list serves short and long garments, since heights near or below the hem are skipped. A
    // jacket ending at hipY - 0.08 keeps only the waist, while a raincoat ending at kneeY + 0.1
    // also keeps kneeY + 0.4. The heights must stay in falling order, as the nodes run down the
    // side.
    for (double y : {s.waistY, s.hipY, s.crotchY - 0.3, s.kneeY + 0.4}) {
        if (y <= hem + 0.15) continue;
        const double t01 = (b.ArmpitY() - y) / (b.ArmpitY() - hem);
        // Below the crotch the hip width is used, so a coat hangs as one piece instead of
        // following the leg.
        const double x = y >= s.crotchY ? b.TrunkHalfWidth(y) : s.hipHalfWidth;
        nodes.push_back({{x + ease + flare * t01 * t01, y}, true});
    }
    // The same width rule as in the loop, with the full flare. A change to one has to be made in
    // the other, or the side bends at the hem.
    const double hemX = (hem >= s.crotchY ? b.TrunkHalfWidth(hem) : s.hipHalfWidth) + ease + flare;
    nodes.push_back({{hemX, hem}, false});
    nodes.push_back({{gap, hem - 0.02}, false});
    return Outline::Closed(std::move(nodes));
}

Outline Lapel(const Body& b, double gap) {
    const BodyShape& s = b.shape();
    return Outline::Closed({{{s.neckHalfWidth + 0.1, s.shoulderY + 0.06}, false},
                            {{s.neckHalfWidth + 0.3, s.shoulderY - 0.12}, false},
                            {{gap + 0.08, s.shoulderY - 0.5}, false},
                            {{gap, s.shoulderY - 0.45}, false}});
}

Outline Pocket(double x, double y, double w, double h) {
    // x and y give the upper corner nearest the centre line, and h goes downwards. Only the lower
    // nodes have the curve flag set, so the opening stays straight.
    return Outline::Closed(
        {{{x, y}, false}, {{x + w, y}, false}, {{x + w, y - h}, true}, {{x, y - h}, true}});
}

ItemArt Jacket(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase + 0.06;
    const double hem = s.hipY - 0.08;
    ItemArt art;
    AddPair(art.front, look.Cloth(t.Sleeve(kLongSleeve + 0.02, ease, 0.02), look.Main(), true));
    AddPair(art.front, look.Cloth(t.Cuff(kLongSleeve + 0.04, 0.12, ease + 0.03), look.Second()));
    // A gap of 0.14 on each side leaves an opening 0.28 wide, through which the top underneath
    // shows. Lapel gets the same gap.
    AddPair(art.front, look.Cloth(OpenFront(t, hem, 0.14, ease, 0.03, false), look.Main(), true));
    AddPair(art.front, look.Cloth(Lapel(b, 0.14), look.Second()));
    AddPair(art.front, look.Trim(Pocket(0.22, s.waistY - 0.05, 0.3, 0.3), look.Second()));
    AddButtons(art.front, look, {0.22, s.shoulderY - 0.65}, 2, 0.35, 0.055);
    return art;
}

ItemArt Cardigan(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase + 0.05;
    const double hem = s.hipY - 0.2;
    ItemArt art;
    AddPair(art.front, look.Cloth(t.Sleeve(kLongSleeve, ease), look.Main(), true));
    AddPair(art.front, look.Cloth(t.Cuff(kLongSleeve + 0.02, 0.14, ease + 0.02), look.Second()));
    AddPair(art.front, look.Cloth(OpenFront(t, hem, 0.1, ease, 0.02, false), look.Main(), true));
    // The band begins at the panel's gap of 0.1 and is 0.12 wide, which puts its middle at 0.16,
    // where the buttons go.
    const Outline band = Outline::Polygon(
        {{0.1, s.shoulderY - 0.45}, {0.22, s.shoulderY - 0.45}, {0.22, hem - 0.02}, {0.1, hem - 0.02}});
    AddPair(art.front, look.Trim(band, look.Second()));
    // Three buttons have two spaces between them, so the distance from the first button to 0.15
    // above the hem is halved. With shoulders at 3 and the hem at 1 the step is 0.625, and the
    // buttons sit at 2.4, 1.775 and 1.15.
    AddButtons(art.front, look, {0.16, s.shoulderY - 0.6}, 3, (s.shoulderY - 0.6 - hem - 0.15) / 2, 0.045);
    return art;
}

ItemArt Waistcoat(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase + 0.06;
    const double hem = s.hipY - 0.05;
    ItemArt art;
    AddPair(art.front, look.Cloth(OpenFront(t, hem, 0.12, ease, 0.02, true), look.Main(), true));
    // Quilted lines of a puffy vest.
    for (double y : {s.shoulderY - 0.7, s.waistY, s.waistY - 0.35}) {
        // Drops a quilting line that would fall on the hem or below it.
        if (y <= hem + 0.1) continue;
        // Starts 0.02 inside the front edge and ends 0.02 inside the side, so the stitching does
        // not stick out of the cloth.
        AddPair(art.front, look.Seam(Segment({0.14, y}, t.Side(y, ease - 0.02))));
    }
    // At a height of only 0.05 the pocket reads as a slit.
    AddPair(art.front, look.Trim(Pocket(0.24, s.waistY - 0.12, 0.24, 0.05), look.Second()));
    return art;
}

ItemArt Raincoat(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase + 0.08;
    const double hem = s.kneeY + 0.1;
    ItemArt art;
    AddPair(art.front, look.Cloth(t.Sleeve(kLongSleeve, ease, 0.06), look.Main(), true));
    // The negative gap takes each panel 0.02 across the centre line, so the two overlap by 0.04
    // and the coat is closed. The large flare is mostly felt near the hem, because OpenFront
    // squares its share.
    AddPair(art.front, look.Cloth(OpenFront(t, hem, -0.02, ease, 0.32, false), look.Main(), true));
    AddPair(art.front, look.Cloth(Lapel(b, 0.0), look.Second()));
    AddPair(art.front, look.Trim(Pocket(0.3, s.hipY - 0.05, 0.32, 0.3), look.Second()));
    // The toggles lie on the centre line and are added singly, as a pair would draw each one
    // twice. They sit 0.75, 1.17 and 1.59 below the shoulders.
    for (int i = 0; i < 3; ++i) {
        const double y = s.shoulderY - 0.75 - 0.42 * i;
        const Outline toggle = Outline::Ellipse({0.0, y}, 0.11, 0.05);
        art.front.Add(look.Trim(toggle, look.Detail()));
    }
    return art;
}

ItemArt Hoodie(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase + 0.06;
    const double hem = s.hipY - 0.12;
    ItemArt art;
    // The hood lies on the back, under the head.
    const double hoodTop = b.ChinY() + b.shape().headRadiusY * 0.9;
    // The hood reaches down to shoulderY - 0.3 at the centre, 0.1 below the neckline of the trunk
    // in front, so no gap opens between them.
    art.back.Add(look.Cloth(Outline::Symmetric({{{0, hoodTop}, true},
                                                {{s.shoulderHalfWidth + 0.05, hoodTop - 0.25}, true},
                                                {{s.shoulderHalfWidth + 0.1, s.shoulderY - 0.1}, true},
                                                {{0, s.shoulderY - 0.3}, true}}),
                            look.Second()));
    AddPair(art.front, look.Cloth(t.Sleeve(kLongSleeve, ease), look.Main(), true));
    AddPair(art.front, look.Cloth(t.Cuff(kLongSleeve + 0.02, 0.12, ease + 0.02), look.Second()));
    art.front.Add(look.Cloth(t.Top(0.2, 0.05, hem, ease), look.Main(), true));
    art.front.Add(look.Cloth(t.Belt(hem + 0.06, 0.14, ease + 0.01), look.Second()));
    // The pouch widens downwards and ends 0.2 above the hem, which keeps it clear of the hem band,
    // whose top is at 0.13.
    art.front.Add(look.Trim(Outline::Closed({{{-0.38, s.waistY - 0.02}, false},
                                             {{0.38, s.waistY - 0.02}, false},
                                             {{0.5, hem + 0.2}, false},
                                             {{-0.5, hem + 0.2}, false}}),
                            look.Second()));
    // Each cord leans outwards by 0.02 over its length of 0.5, with the sign of `side` mirroring
    // it. The bead is centred 0.05 below the cord's end so that it hangs from the tip.
    for (double side : {-1.0, 1.0}) {
        const Vec2 top{side * 0.12, s.shoulderY - 0.16};
        art.front.Add(look.Seam(Segment(top, top + Vec2{side * 0.02, -0.5})));
        art.front.Add(look.Trim(Outline::Circle(top + Vec2{side * 0.02, -0.55}, 0.045), look.Detail()));
    }
    return art;
}

}  // namespace

// Registers the cuts under two kinds, so that a top and an outer layer are looked up separately. A
// new cut in this file needs a line here to be found.
void AddTopCuts(CutLibrary& library) {
    library.Add("Tshirt", "tee", Tee);
    library.Add("Tshirt", "longsleeve", LongSleeve);
    library.Add("Tshirt", "tank", Tank);
    library.Add("Tshirt", "shirt", Shirt);
    library.Add("Tshirt", "sweater", Sweater);
    library.Add("Body", "jacket", Jacket);
    library.Add("Body", "cardigan", Cardigan);
    library.Add("Body", "waistcoat", Waistcoat);
    library.Add("Body", "raincoat", Raincoat);
    library.Add("Body", "hoodie", Hoodie);
}

}  // namespace art
