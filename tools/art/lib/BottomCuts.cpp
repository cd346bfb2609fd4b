// Bottoms (kind Pants): trousers, jeans, shorts, leggings, skirts.
#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"
#include "Tailor.h"

namespace art {

namespace {

// Bottoms start a little above the waist so that any top's hem overlaps them.
double Top(const Body& b) {
    return b.shape().waistY + 0.04;
}
double AnkleHem(const Body& b) {
    return b.shape().ankleY + 0.04;
}

// Call this after adding the garment's cloth, so that the band covers its upper edge.
void AddWaistband(Drawing& d, const Body& b, const Look& look, Colour colour) {
    const Tailor t(b);
    d.Add(look.Cloth(t.Belt(Top(b) - 0.06, 0.12), colour));
}

ItemArt Trousers(const Body& b, const Look& look) {
    const Tailor t(b);
    ItemArt art;
    art.front.Add(look.Cloth(t.Trousers(Top(b), AnkleHem(b), Tailor::kEase, 0.04), look.Main(), true));
    AddWaistband(art.front, b, look, look.Second());
    const BodyShape& s = b.shape();
    for (double side : {-1.0, 1.0}) {
        // The crease takes its x from the leg's outer edge at the knee, so it follows figures with
        // wider or narrower legs.
        const Vec2 knee = b.LegOuter(s.kneeY, Tailor::kEase);
        art.front.Add(look.Seam(
            Segment({side * (knee.x - 0.12), s.hipY - 0.2}, {side * (knee.x - 0.1), s.kneeY - 0.2})));
    }
    return art;
}

ItemArt Jeans(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    ItemArt art;
    // The legs stop 0.18 above the usual hem to make room for the cuffs, which are added next and
    // overlap the hem from 0.02 below to 0.16 above.
    art.front.Add(look.Cloth(t.Trousers(Top(b), AnkleHem(b) + 0.18, Tailor::kEase, 0.05), look.Main(), true));
    // Rolled-up hems.
    for (double side : {-1.0, 1.0}) {
        const double y = AnkleHem(b) + 0.18;
        // The cuff is cut with more margin than the plain ease, so that it stands out from the leg
        // as a folded layer.
        const Vec2 outer = b.LegOuter(y, Tailor::kEase + 0.07);
        const Vec2 inner = b.LegInner(y, Tailor::kEase + 0.05);
        const Outline cuff = Outline::Polygon({{side * inner.x, y - 0.02},
                                               {side * outer.x, y - 0.02},
                                               {side * (outer.x + 0.01), y + 0.16},
                                               {side * (inner.x - 0.01), y + 0.16}});
        art.front.Add(look.Cloth(cuff, look.Second()));
    }
    AddWaistband(art.front, b, look, look.Main());
    for (double side : {-1.0, 1.0}) {
        // Each pocket curve runs from the hip inward, hence the -side offsets, and dips in the
        // middle.
        const Vec2 hip{side * (s.hipHalfWidth - 0.05), Top(b) - 0.14};
        art.front.Add(
            look.Seam(Curve(hip, hip + Vec2{-side * 0.14, -0.14}, hip + Vec2{-side * 0.32, -0.02})));
    }
    // The fly and its button share x = 0.05 and are not mirrored, as the closure sits to one side.
    // The button needs the waistband beneath it, so it is added last.
    art.front.Add(look.Seam(Segment({0.05, Top(b) - 0.14}, {0.05, s.crotchY - 0.05})));
    art.front.Add(look.Trim(Outline::Circle({0.05, Top(b) - 0.06}, 0.04), look.Detail()));
    return art;
}

ItemArt Shorts(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    ItemArt art;
    const double hem = s.crotchY - 0.45;
    art.front.Add(look.Cloth(t.Trousers(Top(b), hem, Tailor::kEase, 0.08), look.Main(), true));
    AddWaistband(art.front, b, look, look.Second());
    for (double side : {-1.0, 1.0}) {
        const Vec2 outer = b.LegOuter(hem + 0.12, Tailor::kEase + 0.08);
        // The inner end is held at least 0.05 from the middle so that the two hem seams never
        // cross. With the default figure the leg's inner edge at this height is about 0.063, and
        // the margin of kEase + 0.06 would take it below that limit.
        const Vec2 inner = b.LegInner(hem + 0.12, Tailor::kEase + 0.06);
        art.front.Add(
            look.Seam(Segment({side * outer.x, outer.y}, {side * std::max(inner.x, 0.05), inner.y})));
    }
    return art;
}

ItemArt Leggings(const Body& b, const Look& look) {
    const Tailor t(b);
    ItemArt art;
    // Slightly less ease than the other bottoms makes these fit closer to the leg.
    art.front.Add(look.Cloth(t.Trousers(Top(b), AnkleHem(b), Tailor::kEase - 0.005, 0.0), look.Main(), true));
    AddWaistband(art.front, b, look, look.Second());
    return art;
}

ItemArt Skirt(const Body& b, const Look& look) {
    const Tailor t(b);
    const BodyShape& s = b.shape();
    const double hem = s.kneeY + 0.3;
    ItemArt art;
    // Shorts underneath keep the legs covered up to where the skirt starts to flare.
    art.front.Add(look.Cloth(t.Trousers(Top(b), s.crotchY - 0.3, Tailor::kEase, 0.02), look.Main()));
    // The skirt goes over the shorts, and the waistband added at the end covers the upper edges of
    // both.
    art.front.Add(look.Cloth(t.Skirt(Top(b), hem, 0.42), look.Main(), true));
    if (look.variant() == "frill") {
        const Vec2 right{s.hipHalfWidth + Tailor::kEase + 0.45, hem + 0.05};
        // The scallops run from left to right along the lower edge, so the two upper corners must
        // follow right first, then left. Swapping them would make the closed outline cross itself.
        std::vector<Node> frill =
            motif::Scallops(right.Mirrored() + Vec2{-0.04, -0.2}, right + Vec2{0.04, -0.2}, 7, -0.08);
        frill.push_back({right + Vec2{0.0, 0.12}, false});
        frill.push_back({right.Mirrored() + Vec2{0.0, 0.12}, false});
        art.front.Add(look.Cloth(Outline::Closed(frill), look.Second()));
    }
    AddWaistband(art.front, b, look, look.Second());
    return art;
}

}  // namespace

// The kind and name given here are the exact, case-sensitive keys that CutLibrary::Find looks up.
void AddBottomCuts(CutLibrary& library) {
    library.Add("Pants", "trousers", Trousers);
    library.Add("Pants", "jeans", Jeans);
    library.Add("Pants", "shorts", Shorts);
    library.Add("Pants", "leggings", Leggings);
    library.Add("Pants", "skirt", Skirt);
}

}  // namespace art
