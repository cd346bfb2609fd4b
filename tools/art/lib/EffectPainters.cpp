// Elements of the effects: the bonus objects that wander over a dressing scene (drawn to spin
// about their centre), the particle sprites (white, for the game to tint), balloons and the
// finger hint.
#include <fmt/format.h>

#include <cmath>

#include "CutHelpers.h"
#include "SpritePainter.h"
#include "UiShapes.h"

namespace art {

namespace {

using ui::Darker;
using ui::Flat;
using ui::Inked;
using ui::kWhite;
using ui::Lighter;

constexpr Colour kBlush{255, 143, 163, 1};
// The faint edge of white particles: a tint darkens it with the rest, so a particle keeps a shape.
constexpr Colour kParticleEdge{222, 212, 232, 1};

// The edge width is fixed, so a smaller particle gets a relatively heavier edge; the default star
// has 0.025 against a radius of 0.28.
Shape Particle(Outline outline) {
    Shape s = Flat(std::move(outline), kWhite);
    s.shaded = true;
    s.stroke = kParticleEdge;
    s.strokeWidth = 0.025;
    return s;
}

// Two eyes with a glint, a smile and pink cheeks, `size` about the face's width.
void AddFace(Drawing& d, Vec2 at, double size) {
    for (double side : {-1.0, 1.0}) {
        // Offsets are fractions of size, so the face scales as a whole. The glint's offset is not
        // multiplied by side, so both eyes catch the light on the upper left.
        const Vec2 eye = at + Vec2{side * 0.2, 0.06} * size;
        d.Add(Flat(Outline::Ellipse(eye, 0.07 * size, 0.1 * size), style::kInk));
        d.Add(Flat(Outline::Circle(eye + Vec2{-0.02, 0.035} * size, 0.028 * size), kWhite));
        d.Add(Flat(Outline::Circle(at + Vec2{side * 0.34, -0.1} * size, 0.08 * size), kBlush.WithAlpha(0.6)));
    }
    // The middle point lies 0.1 of the size below the ends, which makes the smile. The line never
    // gets thinner than the detail ink; at size 0.4 the scaled width would be 0.024.
    d.Add(Shape::Line(
        Curve(at + Vec2{-0.13, -0.1} * size, at + Vec2{0, -0.2} * size, at + Vec2{0.13, -0.1} * size),
        style::kInk, std::max(style::kDetailInkWidth, 0.06 * size)));
}

// Alternates nodes at the full radius and at radius times inner, 180 / points degrees apart,
// starting straight up. Five points with radius 0.62 and inner 0.55 give a tip every 72 degrees
// and notches at 0.341 between them.
Outline RoundStar(Vec2 at, double radius, double inner, int points = 5) {
    std::vector<Node> nodes;
    for (int i = 0; i < points * 2; ++i) {
        const bool tip = i % 2 == 0;
        nodes.push_back({at + FromAngle(90.0 + 180.0 / points * i, tip ? radius : radius * inner), tip});
    }
    return Outline::Closed(nodes);
}

void BonusStar(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const double r = e.Number("radius", 0.62);
    d.Add(Inked(RoundStar(at, r, 0.55), e.Paint("colour")));
    ui::AddGloss(d, at + Vec2{-0.12, 0.24} * r, 0.16 * r, 0.08 * r, 0.55);
    AddFace(d, at + Vec2{0, -0.02} * r, 0.72 * r);
}

void Butterfly(Drawing& d, const Element& e, const SpriteContext&) {
    const Colour upper = e.Paint("colour");
    const Colour lower = e.Paint("second");
    const Colour spots = e.Paint("spots", kWhite);
    const Outline top = Outline::Closed({{{0.04, 0.04}, false},
                                         {{0.2, 0.42}, true},
                                         {{0.52, 0.6}, true},
                                         {{0.68, 0.36}, true},
                                         {{0.52, 0.06}, true},
                                         {{0.22, -0.02}, true}});
    const Outline bottom = Outline::Closed({{{0.04, -0.02}, false},
                                            {{0.4, -0.08}, true},
                                            {{0.52, -0.36}, true},
                                            {{0.3, -0.56}, true},
                                            {{0.1, -0.36}, true}});
    // The wing outlines describe one side only, and AddPair puts in both wings. The lower wings go
    // first so the upper ones overlap them; body and head come last and cover the wing roots and
    // the feet of the antennae.
    AddPair(d, Inked(bottom, lower));
    AddPair(d, Inked(top, upper));
    AddPair(d, Flat(Outline::Circle({0.44, 0.3}, 0.1), spots.WithAlpha(0.9)));
    AddPair(d, Flat(Outline::Circle({0.26, 0.14}, 0.06), spots.WithAlpha(0.9)));
    AddPair(d, Flat(Outline::Circle({0.3, -0.3}, 0.07), spots.WithAlpha(0.9)));
    const Colour body = e.Paint("body", {141, 90, 59, 1});
    for (double side : {-1.0, 1.0}) {
        d.Add(Shape::Line(Curve({side * 0.03, 0.42}, {side * 0.1, 0.58}, {side * 0.22, 0.64}), style::kInk,
                          style::kDetailInkWidth * 1.4));
        d.Add(Inked(Outline::Circle({side * 0.22, 0.64}, 0.05), body, false, style::kDetailInkWidth));
    }
    d.Add(Inked(ui::Capsule({0, -0.42}, {0, 0.22}, 0.08), body));
    d.Add(Inked(Outline::Circle({0, 0.34}, 0.12), body));
}

void Flower(Drawing& d, const Element& e, const SpriteContext&) {
    const Colour petal = e.Paint("colour");
    constexpr int kPetals = 6;
    // Each petal is built pointing up, from 0.1 to 0.7, and turned about the origin in steps of 60
    // degrees. The count must be even for the two shades to alternate all the way round. The
    // centre, of radius 0.28, hides the inner ends.
    for (int i = 0; i < kPetals; ++i) {
        const double a = 90.0 + 360.0 * i / kPetals;
        const Outline o = ui::Turned(Outline::Ellipse({0, 0.4}, 0.22, 0.3, 10), {}, a - 90);
        d.Add(Inked(o, i % 2 == 0 ? petal : Lighter(petal, 0.25)));
    }
    d.Add(Inked(Outline::Circle({}, 0.28), e.Paint("centre", {255, 210, 63, 1})));
    AddFace(d, {0, 0}, 0.4);
}

void Candy(Drawing& d, const Element& e, const SpriteContext&) {
    const double r = 0.62;
    d.Add(Flat(Outline::Circle({}, r), e.Paint("colour", kWhite)));
    std::vector<Node> spiral;
    for (int i = 0; i <= 30; ++i) {
        // The angle falls by 792 degrees, or 2.2 turns, while the radius grows from 0.05 to 0.52.
        // With half the line width added, the swirl reaches 0.575, inside the disc's 0.62.
        const double t = i / 30.0;
        spiral.push_back({FromAngle(90.0 - 792.0 * t, 0.05 + 0.47 * t), i != 0 && i != 30});
    }
    d.Add(Shape::Line(Outline::Open(spiral), e.Paint("swirl"), 0.11));
    // The fill has zero alpha, so the swirl stays visible inside the inked rim.
    d.Add(Inked(Outline::Circle({}, r), kWhite.WithAlpha(0), true));
    ui::AddGloss(d, {-0.18, 0.3}, 0.2, 0.09, 0.6);
}

void Balloon(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 at = e.At("at", {});
    const double s = e.Number("size", 1);
    const Colour c = e.Paint("colour");
    // The string starts at -0.56, inside the knot that spans -0.5 to -0.62, and the balloon's
    // lowest node at -0.52 overlaps the knot's top, so adding them in this order hides both joins.
    // Size scales the shape but not the ink widths.
    d.Add(Shape::Line(Outline::Open({{at + Vec2{0, -0.56} * s, false},
                                     {at + Vec2{0.08, -0.85} * s, true},
                                     {at + Vec2{-0.06, -1.15} * s, true},
                                     {at + Vec2{0.04, -1.45} * s, false}}),
                      style::kInk, style::kDetailInkWidth));
    d.Add(Inked(
        Outline::Polygon({at + Vec2{0, -0.5} * s, at + Vec2{0.09, -0.62} * s, at + Vec2{-0.09, -0.62} * s}),
        Darker(c, 0.15), false, style::kDetailInkWidth));
    d.Add(Inked(Outline::Closed({{at + Vec2{0, 0.55} * s, true},
                                 {at + Vec2{0.42, 0.18} * s, true},
                                 {at + Vec2{0.24, -0.36} * s, true},
                                 {at + Vec2{0, -0.52} * s, true},
                                 {at + Vec2{-0.24, -0.36} * s, true},
                                 {at + Vec2{-0.42, 0.18} * s, true}}),
                c));
    d.Add(Flat(Outline::Ellipse(at + Vec2{-0.17, 0.2} * s, 0.07 * s, 0.14 * s), kWhite.WithAlpha(0.6)));
}

void Sparkle(Drawing& d, const Element& e, const SpriteContext&) {
    const double r = e.Number("radius", 0.29);
    d.Add(ui::Glow({}, r, kWhite, 0.55));
    std::vector<Node> nodes;
    // Four tips at r and four notches at 0.2 r, 45 degrees apart, make a thin cross; r 0.29 puts
    // the notches at 0.058.
    for (int i = 0; i < 8; ++i)
        nodes.push_back({FromAngle(90.0 + 45.0 * i, i % 2 == 0 ? r : r * 0.2), i % 2 != 0});
    d.Add(Flat(Outline::Closed(nodes), kWhite));
}

void ParticleStar(Drawing& d, const Element& e, const SpriteContext&) {
    d.Add(Particle(RoundStar({}, e.Number("radius", 0.28), 0.5)));
}

void ParticleHeart(Drawing& d, const Element& e, const SpriteContext&) {
    d.Add(Particle(motif::Heart({0, 0.01}, e.Number("radius", 0.27))));
}

void SoftCircle(Drawing& d, const Element& e, const SpriteContext&) {
    d.Add(ui::Glow({}, e.Number("radius", 0.31), kWhite, 1.0));
}

void Smoke(Drawing& d, const Element&, const SpriteContext&) {
    // The largest puff comes last, in the middle, so it blends over the four around it.
    for (const auto& [at, r] : std::vector<std::pair<Vec2, double>>{{{-0.32, 0.1}, 0.26},
                                                                    {{0.32, 0.12}, 0.26},
                                                                    {{-0.18, -0.12}, 0.34},
                                                                    {{0.18, -0.14}, 0.34},
                                                                    {{0, 0.14}, 0.42}}) {
        d.Add(ui::Glow(at, r, kWhite, 0.8));
    }
}

void Confetti(Drawing& d, const Element& e, const SpriteContext&) {
    const std::string shape = e.Text("shape");
    if (shape == "strip") {
        d.Add(Particle(ui::Turned(motif::RoundedRect({}, 0.14, 0.36, 0.03), {}, 25)));
    } else if (shape == "circle") {
        d.Add(Particle(Outline::Circle({}, 0.15)));
    } else if (shape == "triangle") {
        d.Add(Particle(Outline::Polygon({FromAngle(100, 0.19), FromAngle(220, 0.19), FromAngle(340, 0.19)})));
    } else if (shape == "ribbon") {
        const Outline wave = Outline::Open(
            {{{-0.16, -0.16}, false}, {{-0.1, 0.02}, true}, {{0.04, -0.02}, true}, {{0.1, 0.16}, false}});
        // The ribbon is a line, so its edge is a wider line underneath: 0.11 against 0.07 leaves
        // 0.02 showing on each side.
        d.Add(Shape::Line(wave, kParticleEdge, 0.11));
        d.Add(Shape::Line(wave, kWhite, 0.07));
    } else {
        throw DataError(
            fmt::format("unknown confetti shape \"{}\" (strip, circle, triangle, ribbon)", shape));
    }
}

void JellyDrop(Drawing& d, const Element&, const SpriteContext&) {
    d.Add(Particle(motif::Drop({0, 0.28}, {0, -0.28}, 0.48)));
    d.Add(Flat(Outline::Ellipse({-0.08, -0.06}, 0.05, 0.09), kWhite));
}

void TapRing(Drawing& d, const Element&, const SpriteContext&) {
    // The widths leave a clear gap: the outer ring starts at 0.57 and the inner one ends at 0.45.
    d.Add(Shape::Line(Outline::Circle({}, 0.62), kWhite.WithAlpha(0.9), 0.1));
    d.Add(Shape::Line(Outline::Circle({}, 0.42), kWhite.WithAlpha(0.55), 0.06));
}

// A white cartoon glove pointing up and to the left, its fingertip on `tip`. Pressing, the finger
// bends in a little and short lines show the press; the fingertip stays where it was, so the two
// poses can swap without the hand jumping.
void Finger(Drawing& d, const Element& e, const SpriteContext&) {
    const Vec2 tip = e.At("tip");
    const bool pressed = e.Flag("pressed");
    const Colour glove = e.Paint("colour", kWhite);
    const Colour cuff = e.Paint("cuff");
    // Distance from wrist to fingertip: u at kFingerX and v at kLength map exactly to tip,
    // whatever the angle.
    constexpr double kLength = 2.1;
    constexpr double kFingerX = -0.1;
    const Vec2 dir = FromAngle(e.Number("angle", 122));
    const Vec2 across = Vec2{dir.y, -dir.x};  // the thumb's side
    const double bend = pressed ? 0.16 : 0.0;
    // u across the hand (thumb side negative), v along it from the wrist.
    const auto at = [&](double u, double v) { return tip + dir * (v - kLength) + across * -(u - kFingerX); };
    // Moves a point 0.16 towards the fingertip when pressed. The parts of the hand use it, or add
    // bend themselves, except for the far end of the pointing finger, which must stay put.
    const auto hand = [&](double u, double v) { return at(u, v + bend); };
    // The eight nodes are placed through hand, so the oval turns with the finger's angle and
    // shifts with the press.
    const auto ellipse = [&](double u, double v, double ru, double rv) {
        std::vector<Node> nodes;
        for (int i = 0; i < 8; ++i) {
            const Vec2 c = FromAngle(45.0 * i);
            nodes.push_back({hand(u + c.x * ru, v + c.y * rv), true});
        }
        return Outline::Closed(nodes);
    };
    // The order builds the hand from back to front: thumb, palm, folded fingers, then the pointing
    // finger.
    d.Add(Inked(ui::Capsule(hand(-0.36, 0.64), hand(-0.6, 1.0), 0.15), glove));
    d.Add(Inked(ellipse(0.06, 0.78, 0.55, 0.52), glove));
    for (const auto& k : {std::array{0.56, 0.78}, std::array{0.46, 1.06}, std::array{0.24, 1.22}})
        d.Add(Inked(ellipse(k[0], k[1], 0.17, 0.15), glove));
    // The round end has its centre 0.19 short of kLength and a radius of 0.19, so it just touches
    // tip. Only the lower end takes the bend, which shortens the finger.
    d.Add(Inked(ui::Capsule(at(kFingerX, 1.0 + bend), at(kFingerX, kLength - 0.19), 0.19), glove));
    for (double u : {-0.06, 0.1, 0.26})
        d.Add(Shape::Line(Segment(hand(u, 0.46), hand(u, 0.64)), style::kInk, style::kDetailInkWidth));
    // Added after the palm, whose lower edge is at v 0.26, so the cuff covers it up to about 0.38.
    const Outline band =
        Outline::Polygon({hand(-0.48, 0.0), hand(0.48, 0.0), hand(0.5, 0.38), hand(-0.5, 0.38)});
    d.Add(Inked(band, cuff));
    d.Add(Flat(Outline::Polygon({hand(-0.46, 0.22), hand(0.46, 0.22), hand(0.47, 0.29), hand(-0.47, 0.29)}),
               kWhite.WithAlpha(0.6)));
    if (pressed) {
        for (double turn : {-50.0, 0.0, 50.0}) {
            // Recovers the pointing angle from dir in degrees and fans the lines around it: for
            // 122 they point to 72, 122 and 172, starting 0.1 beyond the tip.
            const double a = std::atan2(dir.y, dir.x) * 180 / 3.14159265358979 + turn;
            d.Add(Shape::Line(Segment(tip + FromAngle(a, 0.1), tip + FromAngle(a, 0.22)), style::kInk, 0.04));
        }
    }
}

}  // namespace

// The painters are private to this file, so one without a line here cannot be reached by name.
// Each takes the drawing, its element and the sprite context.
void AddEffectPainters(SpritePainter& p) {
    p.Add("bonusStar", BonusStar);
    p.Add("butterfly", Butterfly);
    p.Add("flower", Flower);
    p.Add("candy", Candy);
    p.Add("balloon", Balloon);
    p.Add("sparkle", Sparkle);
    p.Add("particleStar", ParticleStar);
    p.Add("particleHeart", ParticleHeart);
    p.Add("softCircle", SoftCircle);
    p.Add("smoke", Smoke);
    p.Add("confetti", Confetti);
    p.Add("jellyDrop", JellyDrop);
    p.Add("tapRing", TapRing);
    p.Add("finger", Finger);
}

}  // namespace art
