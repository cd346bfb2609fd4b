// Dresses (kind Dress) and whole-body suits (kind BodyDress): overalls, jumpsuits, onesies, swimsuits.
#include <cmath>

#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"
#include "Tailor.h"

namespace art {

namespace {

// A strapped bodice that runs into a flared skirt, as one piece.
Outline StrappedDress(const Tailor& t, double hem, double flare, double neckDepth = 0.34) {
    // The nodes trace one half, from the centre of the neckline over the strap and down the side
    // to the centre of the hem, and Symmetric supplies the other half, so the first and last nodes
    // must stay at x 0. The hip takes 35 percent of the flare and the hem all of it: a flare of
    // 0.5 adds 0.175 at the hip.
    const Body& b = t.body();
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase;
    return Outline::Symmetric({{{0, s.shoulderY - neckDepth}, true},
                               {{s.neckHalfWidth + 0.06, s.shoulderY + 0.04}, false},
                               {{s.neckHalfWidth + 0.3, s.shoulderY + 0.01}, false},
                               {t.Side(b.ArmpitY() - 0.06), true},
                               {t.Side(s.waistY), true},
                               {{s.hipHalfWidth + ease + flare * 0.35, s.hipY}, true},
                               {{s.hipHalfWidth + ease + flare, hem}, false},
                               {{0, hem - 0.04}, true}});
}

// A flared frill from a top edge `topHalfWidth` wide down to a scalloped hem `hemHalfWidth` wide.
Outline Flounce(double topHalfWidth, double top, double hemHalfWidth, double hem, int waves) {
    // The hem runs from left to right, so the top corners follow from right to left; swapping them
    // would make the sides cross. Both widths are measured from the centre line.
    std::vector<Node> nodes = motif::Scallops({-hemHalfWidth, hem}, {hemHalfWidth, hem}, waves, -0.08);
    nodes.push_back({{topHalfWidth, top}, false});
    nodes.push_back({{-topHalfWidth, top}, false});
    return Outline::Closed(std::move(nodes));
}

// Mirrors one loop by flipping the sign of its x offsets, then adds the knot last to cover the
// point where the loops meet. With size 0.22 the outermost node is 0.231 to the side and the
// knot's radius is 0.055.
void AddBow(Drawing& d, const Look& look, Vec2 knot, double size) {
    for (double side : {-1.0, 1.0}) {
        d.Add(look.Trim(Outline::Closed({{knot, false},
                                         {knot + Vec2{side * size, size * 0.6}, true},
                                         {knot + Vec2{side * size * 1.05, -size * 0.5}, true}}),
                        look.Second()));
    }
    d.Add(look.Trim(Outline::Circle(knot, size * 0.25), look.Detail()));
}

double SkirtHemWidth(const Body& b, double flare) {
    return b.shape().hipHalfWidth + Tailor::kEase + flare;
}

// Takes 0.01 more than plain kEase so the band reaches slightly past the cloth. Add it after the
// bodice and skirt, because it goes over the join between them.
void AddSash(Drawing& d, const Tailor& t, const Look& look) {
    const BodyShape& s = t.body().shape();
    d.Add(look.Cloth(t.Belt(s.waistY, 0.16, Tailor::kEase + 0.01), look.Second()));
}

// The puff's half width is 0.16 more than the arm's. Dresses call this before they add the bodice,
// so the bodice lies over the inner part of the puff.
void AddPuffSleeves(Drawing& d, const Body& b, const Look& look, Colour colour) {
    const Vec2 at = b.ArmPoint(0.1, 0.03);
    AddPair(d, look.Cloth(Outline::Ellipse(at, b.shape().armHalfWidth + 0.16, b.shape().armHalfWidth + 0.12),
                          colour));
}

ItemArt Sundress(const Body& b, const Look& look) {
    const Tailor t(b);
    const double hem = b.shape().kneeY + 0.15;
    ItemArt art;
    art.front.Add(look.Cloth(StrappedDress(t, hem, 0.5), look.Main(), true));
    AddSash(art.front, t, look);
    AddBow(art.front, look, {0.32, b.shape().waistY}, 0.22);
    return art;
}

// The bodice is cut to 0.05 below the waist and the skirt starts 0.02 above it, which leaves an
// overlap of 0.07 under the sash. Moving either edge past the other would open a gap there.
ItemArt PuffDress(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double hem = s.kneeY + 0.2;
    ItemArt art;
    AddPuffSleeves(art.front, b, look, look.Main());
    art.front.Add(look.Cloth(t.Top(0.16, 0.04, s.waistY - 0.05), look.Main(), true));
    art.front.Add(look.Cloth(t.Skirt(s.waistY + 0.02, hem, 0.6), look.Main(), true));
    AddSash(art.front, t, look);
    AddBow(art.front, look, {0.0, s.waistY}, 0.28);
    return art;
}

ItemArt Princess(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double hem = s.kneeY - 0.45;
    ItemArt art;
    AddPuffSleeves(art.front, b, look, look.Second());
    art.front.Add(look.Cloth(StrappedDress(t, s.waistY - 0.1, 0.0, 0.28), look.Main()));
    // A long underskirt with a frilled hem, and a shorter printed overskirt on it.
    const double waist = s.waistHalfWidth + Tailor::kEase;
    // The underskirt must go in first. Its hem is at kneeY - 0.45 and the overskirt's at kneeY +
    // 0.05, so a band about 0.5 deep stays visible, and the three stars below have their centres
    // on it.
    art.front.Add(
        look.Cloth(Flounce(waist, s.waistY + 0.02, SkirtHemWidth(b, 0.95), hem, 10), look.Second()));
    art.front.Add(look.Cloth(Flounce(waist, s.waistY + 0.02, SkirtHemWidth(b, 0.7), s.kneeY + 0.05, 8),
                             look.Main(), true));
    AddSash(art.front, t, look);
    AddBow(art.front, look, {0.0, s.waistY}, 0.22);
    for (const Vec2 sparkle :
         {Vec2{-0.55, s.kneeY - 0.3}, Vec2{0.1, s.kneeY - 0.4}, Vec2{0.7, s.kneeY - 0.25}}) {
        art.front.Add(look.Trim(motif::Star(sparkle, 0.1), look.Detail()));
    }
    return art;
}

ItemArt Tutu(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double hem = s.crotchY - 0.3;
    ItemArt art;
    art.front.Add(look.Cloth(StrappedDress(t, s.waistY - 0.1, 0.0, 0.3), look.Main(), true));
    const double waist = s.waistHalfWidth + Tailor::kEase;
    const double wide = s.hipHalfWidth + 0.8;
    // The lower frill goes first and is 0.2 wider on each side and 0.25 longer than the upper one,
    // so its edge shows. The scallop counts, 9 and 8, differ so that the waves do not line up.
    art.front.Add(look.Cloth(Flounce(waist, s.waistY + 0.02, wide, hem - 0.05, 9), look.Second()));
    art.front.Add(look.Cloth(Flounce(waist, s.waistY + 0.02, wide - 0.2, hem + 0.2, 8), look.Main()));
    AddSash(art.front, t, look);
    art.front.Add(look.Trim(motif::Flower({0.3, s.waistY}, 0.16), look.Detail()));
    return art;
}

ItemArt Pinafore(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double hem = s.kneeY + 0.25;
    ItemArt art;
    const double bibTop = b.ArmpitY() + 0.02;
    // Multiplying x by side mirrors the strap. Its outer lower corner at 0.5 meets the upper
    // corner of the bib, so the two values have to change together.
    for (double side : {-1.0, 1.0}) {
        art.front.Add(look.Cloth(Outline::Polygon({{side * 0.34, bibTop},
                                                   {side * 0.5, bibTop},
                                                   {side * (s.neckHalfWidth + 0.3), s.shoulderY + 0.03},
                                                   {side * (s.neckHalfWidth + 0.14), s.shoulderY + 0.03}}),
                                 look.Main()));
    }
    art.front.Add(
        look.Cloth(Outline::Polygon({{-0.5, bibTop}, {0.5, bibTop}, {0.52, s.waistY}, {-0.52, s.waistY}}),
                   look.Main(), true));
    art.front.Add(look.Cloth(t.Skirt(s.waistY + 0.04, hem, 0.45), look.Main(), true));
    art.front.Add(look.Trim(Outline::Closed({{{-0.2, s.waistY + 0.3}, false},
                                             {{0.2, s.waistY + 0.3}, false},
                                             {{0.2, s.waistY + 0.08}, true},
                                             {{-0.2, s.waistY + 0.08}, true}}),
                            look.Second()));
    for (double side : {-1.0, 1.0}) {
        art.front.Add(look.Trim(Outline::Circle({side * 0.4, bibTop - 0.08}, 0.055), look.Detail()));
    }
    return art;
}

// ---- Whole-body suits ----

Outline SuitTrunk(const Tailor& t, double ease, double neckDepth) {
    const Body& b = t.body();
    const BodyShape& s = b.shape();
    // The trunk is cut to 0.1 below the hip, while the suits start their trousers 0.1 above the
    // waist, so the two pieces overlap. Callers give both the same ease, or the sides would step
    // where they meet.
    return t.Top(neckDepth, 0.05, s.hipY - 0.1, ease);
}

ItemArt Overalls(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const bool shortLegs = look.variant() == "short";
    const double hem = shortLegs ? s.crotchY - 0.45 : s.ankleY + 0.05;
    const double top = s.waistY + 0.06;
    ItemArt art;
    art.front.Add(look.Cloth(t.Trousers(top, hem, Tailor::kEase + 0.02, 0.06), look.Main(), true));
    const double bibTop = b.ArmpitY() + 0.02;
    art.front.Add(look.Cloth(
        Outline::Polygon({{-0.42, bibTop}, {0.42, bibTop}, {0.45, top - 0.02}, {-0.45, top - 0.02}}),
        look.Main(), true));
    // The straps come after the bib and start 0.02 below its top edge, so they lie on it. The
    // button at 0.36 is midway between the strap edges at 0.3 and 0.42 and follows the strap to
    // stay on top.
    for (double side : {-1.0, 1.0}) {
        art.front.Add(look.Cloth(Outline::Polygon({{side * 0.3, bibTop - 0.02},
                                                   {side * 0.42, bibTop - 0.02},
                                                   {side * (s.neckHalfWidth + 0.32), s.shoulderY + 0.03},
                                                   {side * (s.neckHalfWidth + 0.18), s.shoulderY + 0.03}}),
                                 look.Second()));
        art.front.Add(look.Trim(Outline::Circle({side * 0.36, bibTop - 0.1}, 0.06), look.Detail()));
    }
    art.front.Add(look.Trim(Outline::Closed({{{-0.18, bibTop - 0.2}, false},
                                             {{0.18, bibTop - 0.2}, false},
                                             {{0.18, bibTop - 0.45}, true},
                                             {{-0.18, bibTop - 0.45}, true}}),
                            look.Second()));
    return art;
}

// The cuff takes 0.02 more ease than the sleeve, so it reaches past the sleeve's edges. Suits call
// this before they add the trunk, which then lies over the sleeves.
void AddLongSleeves(Drawing& d, const Tailor& t, const Look& look, double ease, Colour cuff) {
    AddPair(d, look.Cloth(t.Sleeve(0.93, ease), look.Main(), true));
    AddPair(d, look.Cloth(t.Cuff(0.95, 0.13, ease + 0.02), cuff));
}

ItemArt Jumpsuit(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase + 0.05;
    ItemArt art;
    AddLongSleeves(art.front, t, look, ease, look.Main());
    art.front.Add(look.Cloth(t.Trousers(s.waistY + 0.1, s.ankleY + 0.05, ease, 0.05), look.Main(), true));
    art.front.Add(look.Cloth(SuitTrunk(t, ease, 0.12), look.Main(), true));
    art.front.Add(look.Cloth(t.Belt(s.waistY - 0.02, 0.15, ease + 0.01), look.Second()));
    // The buckle runs from waistY - 0.1 to waistY + 0.06, so its middle is at the waistY - 0.02
    // given to the belt; move both together.
    art.front.Add(look.Trim(
        Outline::Polygon(
            {{-0.1, s.waistY + 0.06}, {0.1, s.waistY + 0.06}, {0.1, s.waistY - 0.1}, {-0.1, s.waistY - 0.1}}),
        look.Detail()));
    art.front.Add(look.Seam(Segment({0, s.shoulderY - 0.14}, {0, s.waistY + 0.08})));
    if (look.variant() == "space") {
        const Outline panel = Outline::Closed({{{-0.3, b.ArmpitY() - 0.05}, false},
                                               {{0.3, b.ArmpitY() - 0.05}, false},
                                               {{0.3, b.ArmpitY() - 0.42}, true},
                                               {{-0.3, b.ArmpitY() - 0.42}, true}});
        art.front.Add(look.Trim(panel, look.Second()));
        for (int i = 0; i < 3; ++i) {
            art.front.Add(look.Trim(Outline::Circle({-0.16 + 0.16 * i, b.ArmpitY() - 0.24}, 0.05),
                                    look.Fixed(i == 1 ? Colour{255, 90, 95, 1} : Colour{255, 210, 63, 1})));
        }
        // Stepping back from the leg's outer edge by half the leg's width gives a centre near its
        // middle, and the extra 0.06 makes the pad reach past the leg.
        AddPair(art.front,
                look.Trim(Outline::Ellipse(b.LegOuter(s.kneeY, -0.02) - Vec2{b.LegHalfWidth(s.kneeY), 0},
                                           b.LegHalfWidth(s.kneeY) + 0.06, 0.14),
                          look.Second()));
    }
    return art;
}

// A dinosaur tail reaching out behind the right leg, with spikes along its top.
void AddTail(ItemArt& art, const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 root{0.3, s.crotchY};
    const Vec2 tip = root + Vec2{1.75, -0.8};
    const Vec2 top = root + Vec2{0.3, 0.2};
    // Direction out of the tail's upper edge: the spikes add it to rise from the tail, while the
    // lower nodes of the tail subtract it to give thickness.
    const Vec2 normal = (tip - top).Normalised().Perpendicular();
    for (double t : {0.2, 0.45, 0.7}) {
        // Spikes shrink towards the tip: at t 0.2 the height is 0.27 and half the base 0.148, at
        // 0.7 they are 0.195 and 0.118. The base moves from 0.004 outside the line from top to tip
        // to 0.036 inside it, so the tail can cover it.
        const Vec2 at = Lerp(top, tip, t) + normal * (0.02 - 0.08 * t);
        const Vec2 along = (tip - top).Normalised() * (0.16 - 0.06 * t);
        art.back.Add(look.Cloth(Outline::Polygon({at - along, at + normal * (0.3 - 0.15 * t), at + along}),
                                look.Second()));
    }
    // Added after the spikes to hide their bases. The nodes run along the top to the tip and
    // return along the underside.
    art.back.Add(look.Cloth(Outline::Closed({{root + Vec2{-0.15, 0.25}, true},
                                             {top + normal * 0.05, true},
                                             {Lerp(top, tip, 0.55) - normal * 0.02, true},
                                             {tip, false},
                                             {Lerp(top, tip, 0.6) - normal * 0.38, true},
                                             {root + Vec2{0.25, -0.55}, true},
                                             {root + Vec2{-0.1, -0.4}, true}}),
                            look.Main(), true));
}

ItemArt Onesie(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double ease = Tailor::kEase + 0.07;
    ItemArt art;
    if (look.variant() == "dino") AddTail(art, b, look);
    AddLongSleeves(art.front, t, look, ease, look.Second());
    art.front.Add(look.Cloth(t.Trousers(s.waistY + 0.1, s.ankleY + 0.03, ease, 0.06), look.Main(), true));
    art.front.Add(look.Cloth(SuitTrunk(t, ease, 0.1), look.Main(), true));
    const double bellyTop = b.ArmpitY() - 0.05;
    // The centre is the mean of the two heights and the vertical radius half their distance, so 3
    // and 1 would give centre 2 and radius 1.
    const Outline belly = Outline::Ellipse({0, (bellyTop + s.crotchY) / 2}, 0.4, (bellyTop - s.crotchY) / 2);
    Shape patch = look.Cloth(belly, look.Second());
    if (look.variant() == "dino") {
        // Replaces the whole pattern of this one shape, so the belly is striped whatever print the
        // look has.
        patch.pattern = Pattern{PatternKind::Stripes, look.Detail().WithAlpha(0.8), look.Detail(), 0.2, 0};
    }
    art.front.Add(patch);
    for (double side : {-1.0, 1.0}) {
        // The centre is found for one leg and mirrored through side. At 0.15 above the ankle with
        // a vertical radius of 0.12, the cuff's lower edge lands on ankleY + 0.03, the hem given
        // to the trousers.
        const Vec2 cuff = b.LegOuter(s.ankleY + 0.15, ease) - Vec2{b.LegHalfWidth(s.ankleY) + ease, 0};
        art.front.Add(look.Cloth(
            Outline::Ellipse({side * cuff.x, cuff.y}, b.LegHalfWidth(s.ankleY) + ease + 0.04, 0.12),
            look.Second()));
    }
    return art;
}

ItemArt Swimsuit(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double legLine = s.crotchY - 0.22;
    ItemArt art;
    art.front.Add(look.Cloth(Outline::Symmetric({{{0, s.shoulderY - 0.34}, true},
                                                 {{s.neckHalfWidth + 0.06, s.shoulderY + 0.04}, false},
                                                 {{s.neckHalfWidth + 0.28, s.shoulderY + 0.01}, false},
                                                 {t.Side(b.ArmpitY() - 0.06), true},
                                                 {t.Side(s.waistY), true},
                                                 {t.Side(s.hipY), true},
                                                 {b.LegOuter(legLine, Tailor::kEase), false},
                                                 {b.LegInner(legLine, 0.0), false},
                                                 {{0, s.crotchY - 0.16}, true}}),
                             look.Main(), true));
    if (look.variant() == "frill") {
        // Added over the suit, with a hem 0.1 below the leg line, so the frill covers the leg
        // openings.
        art.front.Add(look.Cloth(Flounce(s.hipHalfWidth + Tailor::kEase + 0.02, s.hipY + 0.1,
                                         s.hipHalfWidth + 0.3, s.crotchY - 0.32, 6),
                                 look.Second()));
    }
    art.front.Add(look.Trim(motif::Star({0.25, b.ArmpitY() - 0.2}, 0.14), look.Second()));
    return art;
}

}  // namespace

// The cut functions sit in an anonymous namespace, so other files reach them only through what is
// registered here. A new cut needs the same Body and Look parameters, an ItemArt result and a line
// in this list.
void AddDressCuts(CutLibrary& library) {
    library.Add("Dress", "sundress", Sundress);
    library.Add("Dress", "puff", PuffDress);
    library.Add("Dress", "princess", Princess);
    library.Add("Dress", "tutu", Tutu);
    library.Add("Dress", "pinafore", Pinafore);
    library.Add("BodyDress", "overalls", Overalls);
    library.Add("BodyDress", "jumpsuit", Jumpsuit);
    library.Add("BodyDress", "onesie", Onesie);
    library.Add("BodyDress", "swimsuit", Swimsuit);
}

}  // namespace art
