/*
 * Builds a figure as a stack of shapes in which later ones cover earlier ones, so the order of the
 * calls in Paint is part of the design. Each step takes its positions from Body's landmarks,
 * appends to the same Drawing and relies on the next steps to hide its loose ends. Limbs are laid
 * out for the right side and mirrored, the trunk is given as a right half, and the head and face
 * loop over a side of -1 and 1.
 */
#include "BodyPainter.h"

#include "Style.h"

namespace art {

namespace {

// Common finish for bare parts: skin fill, shading and the full ink width. Underwear uses the
// thinner detail ink instead.
Shape Skin(Outline outline, const BodyLook& look) {
    Shape s = Shape::Filled(std::move(outline), look.skin);
    s.shaded = true;
    s.stroke = style::kInk;
    s.strokeWidth = style::kInkWidth;
    return s;
}

Outline Mirror(const Outline& o) {
    return o.MirroredX();
}

}  // namespace

Drawing BodyPainter::Paint(const Body& body, const BodyLook& look) {
    // Legs and arms come first so that the trunk hides where they join it. The head then hides the
    // top of the neck, and the hair goes on last, over the head's upper edge.
    Drawing d;
    Legs(d, body, look);
    Arms(d, body, look);
    Trunk(d, body, look);
    Head(d, body, look);
    Face(d, body, look);
    HairCap(d, body, look);
    return d;
}

void BodyPainter::Legs(Drawing& d, const Body& body, const BodyLook& look) {
    const BodyShape& s = body.shape();
    // The leg starts above the crotch so that the trunk and briefs cover its flat upper end.
    // LegHalfWidth holds the thigh width there, since its marks stop at the crotch.
    const double top = s.crotchY + 0.3;
    // Ends inside the foot: by default the leg stops at 0.168 while the foot's outline rises to
    // about 0.29, so no gap shows at the ankle.
    const double bottom = s.footHeight * 0.6;
    const Outline leg = Outline::Closed({{body.LegInner(top), false},
                                         {body.LegOuter(top), false},
                                         {body.LegOuter(s.kneeY), true},
                                         {body.LegOuter(bottom), false},
                                         {body.LegInner(bottom), false},
                                         {body.LegInner(s.kneeY), true}});
    const Vec2 foot = body.Foot();
    // The foot reaches further outward than inward from its middle, 0.55 against 0.45 of its
    // length, which turns the toes slightly out. Mirroring keeps that true for the left foot.
    const Outline sole = Outline::Closed({{{foot.x - s.footLength * 0.45, 0.02}, true},
                                          {{foot.x + s.footLength * 0.55, 0.04}, true},
                                          {{foot.x + s.footLength * 0.5, s.footHeight * 0.8}, true},
                                          {{foot.x - s.footLength * 0.2, s.footHeight * 1.05}, true},
                                          {{foot.x - s.footLength * 0.5, s.footHeight * 0.5}, true}});
    for (const Outline& o : {leg, Mirror(leg)})
        d.Add(Skin(o, look));
    // Both feet follow both legs, so that each foot covers the cut end of its leg.
    for (const Outline& o : {sole, Mirror(sole)})
        d.Add(Skin(o, look));
}

void BodyPainter::Arms(Drawing& d, const Body& body, const BodyLook& look) {
    const BodyShape& s = body.shape();
    // The first node lies a little behind the shoulder joint and rounds off the arm's end, which
    // the trunk later overlaps. The wrist nodes are corners, because the palm covers that end.
    const Outline arm = Outline::Closed({{body.ArmPoint(-0.04, 0), true},
                                         {body.ArmPoint(0.05, s.armHalfWidth), true},
                                         {body.ArmPoint(1, s.wristHalfWidth), false},
                                         {body.ArmPoint(1, -s.wristHalfWidth), false},
                                         {body.ArmPoint(0.05, -s.armHalfWidth), true}});
    // The hand's centre is 0.75 of its radius past the wrist, so the circle reaches back over the
    // arm by a quarter radius, 0.0475 by default. Painting the palm after the arm hides the
    // wrist's ink line.
    const Outline palm = Outline::Circle(body.Hand(), s.handRadius);
    for (const Outline& o : {arm, palm, Mirror(arm), Mirror(palm)})
        d.Add(Skin(o, look));
}

void BodyPainter::Trunk(Drawing& d, const Body& body, const BodyLook& look) {
    const BodyShape& s = body.shape();
    // Only the right half is listed, from the neck down to the crotch, starting and ending on x =
    // 0 so that the mirrored half meets it.
    const Outline trunk = Outline::Symmetric({{{0, s.shoulderY + 0.05}, false},
                                              {{s.neckHalfWidth + 0.05, s.shoulderY + 0.03}, true},
                                              {body.Shoulder(), true},
                                              {{s.chestHalfWidth, body.ArmpitY()}, true},
                                              {{s.waistHalfWidth, s.waistY}, true},
                                              {{s.hipHalfWidth, s.hipY}, true},
                                              {{s.hipHalfWidth * 0.97, s.crotchY}, true},
                                              {{0, s.crotchY - 0.04}, false}});
    d.Add(Skin(trunk, look));

    // Underwear: a vest with thin straps and short briefs, smaller than any top or bottom.
    const double briefsTop = s.waistY - 0.12;
    // The legs of the briefs end below the crotch, so their lower corners are taken from the leg's
    // outline rather than the trunk's.
    const double briefsLeg = s.crotchY - 0.16;
    Shape briefs =
        Shape::Filled(Outline::Symmetric({{{0, briefsTop}, false},
                                          {{body.TrunkHalfWidth(briefsTop) + 0.01, briefsTop}, false},
                                          {{s.hipHalfWidth + 0.035, s.hipY}, true},
                                          {{s.hipHalfWidth + 0.03, s.crotchY}, true},
                                          {body.LegOuter(briefsLeg, 0.02), false},
                                          {body.LegInner(briefsLeg, 0.0), false},
                                          {{0, s.crotchY - 0.1}, true}}),
                      look.underwear);
    briefs.shaded = true;
    briefs.stroke = style::kInk;
    briefs.strokeWidth = style::kDetailInkWidth;
    d.Add(briefs);
    // The vest ends 0.07 above the top of the briefs (3.00 against 2.93 by default), which leaves
    // a strip of skin between them. Both hems use TrunkHalfWidth plus 0.01 to cover the trunk's
    // edge at their own height.
    const double vestBottom = s.waistY - 0.05;
    Shape vest =
        Shape::Filled(Outline::Symmetric({{{0, s.shoulderY - 0.42}, true},
                                          {{s.neckHalfWidth + 0.1, s.shoulderY - 0.04}, false},
                                          {{s.neckHalfWidth + 0.2, s.shoulderY - 0.06}, false},
                                          {{s.chestHalfWidth - 0.02, body.ArmpitY() - 0.02}, true},
                                          {{body.TrunkHalfWidth(vestBottom) + 0.01, vestBottom}, false},
                                          {{0, vestBottom}, false}}),
                      look.underwear);
    vest.shaded = true;
    vest.stroke = style::kInk;
    vest.strokeWidth = style::kDetailInkWidth;
    d.Add(vest);
}

void BodyPainter::Head(Drawing& d, const Body& body, const BodyLook& look) {
    const BodyShape& s = body.shape();
    const double chin = body.ChinY();
    // The neck has ink only on its sides, so that it joins the trunk without a seam.
    const Vec2 neckLow{s.neckHalfWidth, s.shoulderY - 0.08};
    // The neck's upper end lies inside the head's outline, which is painted afterwards and hides
    // it. Its lower end overlaps the trunk, covering the ink along the trunk's top edge.
    const Vec2 neckHigh{s.neckHalfWidth, chin + 0.2};
    d.Add(Shape::Filled(Outline::Polygon({neckLow.Mirrored(), neckHigh.Mirrored(), neckHigh, neckLow}),
                        look.skin));
    for (double side : {-1.0, 1.0}) {
        // These lines stop 0.1 above the neck's lower end, so that no ink runs down over the
        // trunk.
        d.Add(Shape::Line(Outline::Open({{{neckLow.x * side, s.shoulderY + 0.02}, false},
                                         {{neckHigh.x * side, neckHigh.y}, false}}),
                          style::kInk, style::kInkWidth));
    }
    // The shadow the chin casts on the neck.
    d.Add(Shape::Filled(Outline::Closed({{{-s.neckHalfWidth + 0.03, chin + 0.1}, false},
                                         {{s.neckHalfWidth - 0.03, chin + 0.1}, false},
                                         {{0, chin - 0.1}, true}}),
                        style::kShade));
    // Each ear is centred just inside the head's edge and painted before the head, so only its
    // outer part stays visible.
    const Vec2 ear{s.headRadiusX * 0.97, s.headY - 0.1};
    const double earRadius = s.headRadiusY * 0.2;
    for (double side : {-1.0, 1.0}) {
        const Vec2 at{ear.x * side, ear.y};
        d.Add(Skin(Outline::Circle(at, earRadius), look));
        d.Add(Shape::Filled(Outline::Circle(at + Vec2{side * 0.03, 0}, earRadius * 0.5), style::kShade));
    }
    // Must come after the neck and ears, since it covers their inner ends.
    d.Add(Skin(Outline::Ellipse(body.HeadCentre(), s.headRadiusX, s.headRadiusY, 12), look));
}

void BodyPainter::Face(Drawing& d, const Body& body, const BodyLook& look) {
    const BodyShape& s = body.shape();
    const Vec2 eye = body.Eye();
    for (double side : {-1.0, 1.0}) {
        const Vec2 at{eye.x * side, eye.y};
        d.Add(Shape::Filled(Outline::Ellipse(at, s.eyeRadiusX, s.eyeRadiusY), look.eyes));
        // The highlights have the same offset in both eyes, without the side factor, so the light
        // seems to come from one direction. Brows, lashes and cheeks do use side and are true
        // mirror images.
        d.Add(Shape::Filled(Outline::Circle(at + Vec2{0.05, 0.07}, s.eyeRadiusX * 0.42), {255, 255, 255, 1}));
        d.Add(Shape::Filled(Outline::Circle(at + Vec2{-0.05, -0.08}, s.eyeRadiusX * 0.2),
                            {255, 255, 255, 0.9}));
        const Vec2 browLow = at + Vec2{side * 0.17, s.eyeRadiusY + 0.1};
        // The middle of the brow is its highest point, 0.05 above the inner end and 0.07 above the
        // outer one, which gives a soft arch.
        const Vec2 browHigh = at + Vec2{0, s.eyeRadiusY + 0.17};
        const Vec2 browInner = at + Vec2{-side * 0.15, s.eyeRadiusY + 0.12};
        d.Add(Shape::Line(Outline::Open({{browInner, false}, {browHigh, true}, {browLow, false}}), look.hair,
                          0.05));
        if (look.lashes) {
            const Vec2 lashRoot = at + Vec2{side * s.eyeRadiusX * 0.8, s.eyeRadiusY * 0.55};
            d.Add(Shape::Line(Outline::Open({{lashRoot, false}, {lashRoot + Vec2{side * 0.1, 0.06}, false}}),
                              look.eyes, 0.045));
        }
        const Vec2 cheek{side * (eye.x + 0.16), eye.y - s.eyeRadiusY - 0.17};
        d.Add(Shape::Filled(Outline::Ellipse(cheek, 0.18, 0.11), look.blush.WithAlpha(0.55)));
        if (look.freckles) {
            // The dots are offsets from the cheek's centre with x multiplied by side, so the
            // freckles mirror along with the cheeks.
            for (const Vec2 dot : {Vec2{-0.08, 0.05}, Vec2{0.04, 0.08}, Vec2{0.09, -0.02}}) {
                d.Add(Shape::Filled(Outline::Circle(cheek + Vec2{dot.x * side, dot.y}, 0.025),
                                    look.eyes.WithAlpha(0.5)));
            }
        }
    }
    // Nose and mouth hang from the eyes, not from the chin. By default the eyes are at 4.9, the
    // nose at 4.65 and the mouth's upper edge at 4.45, so lowering or enlarging the eyes pushes
    // all of these towards the chin at 3.95.
    const double noseY = eye.y - s.eyeRadiusY - 0.05;
    d.Add(Shape::Line(
        Outline::Open({{{-0.05, noseY}, false}, {{0, noseY - 0.04}, true}, {{0.05, noseY}, false}}),
        style::kInk.WithAlpha(0.7), 0.04));
    // An open, happy smile.
    const double mouthY = noseY - 0.2;
    const Outline mouth = Outline::Closed({{{-0.2, mouthY}, false},
                                           {{0.2, mouthY}, false},
                                           {{0.12, mouthY - 0.14}, true},
                                           {{0, mouthY - 0.18}, true},
                                           {{-0.12, mouthY - 0.14}, true}});
    Shape lips = Shape::Filled(mouth, {176, 58, 84, 1});
    lips.stroke = style::kInk;
    lips.strokeWidth = 0.04;
    d.Add(lips);
    // The tongue's lowest point is 0.165 below the mouth line, inside the mouth's depth of 0.18,
    // so it doesn't spill over the lips.
    d.Add(Shape::Filled(Outline::Ellipse({0, mouthY - 0.12}, 0.08, 0.045), {255, 134, 150, 1}));
}

void BodyPainter::HairCap(Drawing& d, const Body& body, const BodyLook& look) {
    const BodyShape& s = body.shape();
    // The default hairline is about 5.61, well above the brows, which reach 5.27. A lower factor
    // would let the cap cover them, as it is painted after the face.
    const double hairline = s.headY + s.headRadiusY * 0.58;
    // The outline runs from the left side (196 degrees) over the crown to the right (-16, its
    // mirror image), then back along the hairline. The small margins push the cap past the head's
    // edge to cover the skin there.
    Shape cap = Shape::Filled(Outline::Closed({{body.HeadPoint(196, 0.01), false},
                                               {body.HeadPoint(150, 0.03), true},
                                               {body.HeadPoint(90, 0.04), true},
                                               {body.HeadPoint(30, 0.03), true},
                                               {body.HeadPoint(-16, 0.01), false},
                                               {{s.headRadiusX * 0.72, hairline}, true},
                                               {{0.1, hairline + 0.08}, true},
                                               {{-s.headRadiusX * 0.72, hairline}, true}}),
                              look.hair);
    cap.shaded = true;
    cap.stroke = style::kInk;
    cap.strokeWidth = style::kInkWidth;
    d.Add(cap);
}

}  // namespace art
