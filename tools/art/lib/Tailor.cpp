/*
 * Computes the outlines of garment pieces from the measurements of a Body. Trunk, trouser and
 * skirt pieces list the right half from the centre line at the top round to the centre line at the
 * bottom, and Outline::Symmetric completes them; sleeves and cuffs describe the right arm alone.
 * Nothing is stored between calls, but the Body is held by reference and must outlive the Tailor.
 */
#include "Tailor.h"

#include <algorithm>

namespace art {

Outline Tailor::Top(double neckDepth, double neckWidth, double hemY, double ease, double flare,
                    bool vNeck) const {
    const BodyShape& s = body_.shape();
    std::vector<Node> half{{{0, s.shoulderY - neckDepth}, !vNeck},
                           {{s.neckHalfWidth + neckWidth, s.shoulderY + 0.04}, false},
                           {{s.shoulderHalfWidth + ease * 0.6, s.shoulderY - 0.1}, true},
                           {Side(body_.ArmpitY(), ease), true}};
    const double span = body_.ArmpitY() - hemY;
    for (double y : {s.waistY, s.hipY}) {
        // Leaves out a body node below the hem or less than about 0.12 above it, which would fold
        // or kink the outline.
        if (y <= hemY + 0.12) continue;
        // t runs from 0 at the armpit to 1 at the hem, and its square keeps the flare low down:
        // halfway, a flare of 0.2 adds only 0.05.
        const double t = (body_.ArmpitY() - y) / span;
        half.push_back({Side(y, ease) + Vec2{flare * t * t, 0}, true});
    }
    half.push_back({Side(hemY, ease) + Vec2{flare, 0}, false});
    half.push_back({{0, hemY - 0.02}, false});
    return Outline::Symmetric(half);
}

Outline Tailor::Sleeve(double length, double ease, double flare) const {
    const BodyShape& s = body_.shape();
    const double end = body_.ArmHalfWidth(length) + ease + flare;
    // The first and last nodes lie inside the trunk, so a top drawn after the sleeve hides the
    // join. The underarm node moves up on short sleeves to stay before the hem: length 0.33 puts
    // it at 0.231, length 0.92 at 0.3.
    return Outline::Closed(
        {{body_.Shoulder() + Vec2{-0.2, 0.06}, false},
         {body_.ArmPoint(0.02, body_.ArmHalfWidth(0) + ease), true},
         {body_.ArmPoint(length, end), false},
         {body_.ArmPoint(length, -end), false},
         {body_.ArmPoint(std::min(0.3, length * 0.7), -body_.ArmHalfWidth(0.3) - ease), true},
         {{s.chestHalfWidth - 0.12, body_.ArmpitY() - 0.1}, false}});
}

Outline Tailor::Cuff(double along, double depth, double ease) const {
    // `along` is the end nearer the wrist. The width is taken at both ends, so the band tapers
    // with the arm.
    const double a = body_.ArmHalfWidth(along - depth) + ease;
    const double b = body_.ArmHalfWidth(along) + ease;
    return Outline::Polygon({body_.ArmPoint(along - depth, a), body_.ArmPoint(along, b),
                             body_.ArmPoint(along, -b), body_.ArmPoint(along - depth, -a)});
}

Vec2 Tailor::LegSide(double y, double ease) const {
    const BodyShape& s = body_.shape();
    if (y >= s.hipY) return Side(y, ease);
    if (y >= s.crotchY) return {s.hipHalfWidth + ease, y};
    return body_.LegOuter(y, ease);
}

Outline Tailor::Trousers(double topY, double hemY, double ease, double flare) const {
    const BodyShape& s = body_.shape();
    std::vector<Node> half{{{0, topY}, false}, {Side(topY, ease), false}};
    if (topY > s.hipY + 0.1) half.push_back({{s.hipHalfWidth + ease, s.hipY}, true});
    const double thigh = s.crotchY - 0.35;
    // Thigh and knee nodes are added only if the hem is well below them, so shorts go straight
    // from hip to hem.
    if (hemY < thigh - 0.2) half.push_back({body_.LegOuter(thigh, ease), true});
    if (hemY < s.kneeY - 0.2) half.push_back({body_.LegOuter(s.kneeY, ease + flare * 0.3), true});
    half.push_back({body_.LegOuter(hemY, ease + flare), false});
    Vec2 inner = body_.LegInner(hemY, ease + flare * 0.6);
    // Keeps the inner edge at least 0.03 from the centre line, so that wide legs do not cross
    // their mirror images.
    inner.x = std::max(inner.x, 0.03);
    half.push_back({inner, false});
    const double fork = s.crotchY - 0.12;
    if (hemY < s.kneeY - 0.2) {
        Vec2 knee = body_.LegInner(s.kneeY, ease);
        knee.x = std::max(knee.x, 0.03);
        half.push_back({knee, true});
    }
    half.push_back({{0, fork}, false});
    return Outline::Symmetric(half);
}

Outline Tailor::Skirt(double topY, double hemY, double flare, double ease) const {
    const BodyShape& s = body_.shape();
    std::vector<Node> half{{{0, topY}, false}, {Side(topY, ease), false}};
    if (topY > s.hipY + 0.1 && hemY < s.hipY - 0.1) {
        // The share of the skirt's length that lies above the hips. With top 3, hips 2.5 and hem 1
        // it is 0.25, so a flare of 0.4 adds 0.06 there.
        const double t = (topY - s.hipY) / (topY - hemY);
        half.push_back({{s.hipHalfWidth + ease + flare * t * 0.6, s.hipY}, true});
    }
    // Takes the wider of hips and waistline, so a skirt worn high on a broad trunk does not narrow
    // towards its hem.
    half.push_back({{std::max(s.hipHalfWidth, body_.TrunkHalfWidth(topY)) + ease + flare, hemY}, false});
    half.push_back({{0, hemY - 0.04}, true});
    return Outline::Symmetric(half);
}

Outline Tailor::Belt(double y, double height, double ease) const {
    // The extra 0.01 lets a belt cover the sides of a garment cut with the same ease.
    const Vec2 top = Side(y + height / 2, ease + 0.01);
    const Vec2 bottom = Side(y - height / 2, ease + 0.01);
    return Outline::Polygon({bottom.Mirrored(), bottom, top, top.Mirrored()});
}

}  // namespace art
