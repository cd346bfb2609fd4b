// Face wear (kind Face): glasses, sunglasses, a masquerade mask, face paint.
#include <cmath>

#include "CutHelpers.h"
#include "CutLibrary.h"
#include "Motifs.h"

namespace art {

namespace {

// Stroke width of the frames. The arms and the bridge scale it down to 0.056 and 0.064, so the
// frames stay the heaviest lines.
constexpr double kRim = 0.08;
constexpr Colour kLens{210, 240, 255, 0.35};

Outline Frame(const std::string& shape, Vec2 centre, double radius) {
    // "round" has no test of its own: it falls through to the circle, as does any name not matched
    // here. Star and heart get a larger radius, so 0.4 becomes 0.52 and 0.46.
    if (shape == "star") return motif::Star(centre, radius * 1.3, 0.6);
    if (shape == "heart") return motif::Heart(centre + Vec2{0, 0.02}, radius * 1.15);
    return Outline::Circle(centre, radius);
}

// Two frames round the eyes, a bridge and the arms to the ears.
ItemArt Glasses(const Body& b, const Look& look, const std::string& shape, Colour lens) {
    const BodyShape& s = b.shape();
    const Vec2 eye = b.Eye();
    const double radius = s.eyeRadiusY + 0.12;
    ItemArt art;
    // The order within a side matters. The arm starts 0.9 of the radius from the eye, so the lens
    // and rim painted after it overlap its end, and the rim comes last, on the same outline as the
    // lens, to cover the lens edge.
    for (double side : {-1.0, 1.0}) {
        const Vec2 at{eye.x * side, eye.y};
        AddInkedLine(art.front,
                     Segment({side * (eye.x + radius * 0.9), eye.y + 0.05},
                             {side * (s.headRadiusX - 0.02), eye.y + 0.1}),
                     look.Main(), kRim * 0.7);
        Shape glass = Shape::Filled(Frame(shape, at, radius), look.Fixed(lens));
        art.front.Add(glass);
        // These offsets are not multiplied by `side`, so both lenses catch the light on their
        // upper left instead of mirroring each other.
        art.front.Add(Shape::Line(Curve(at + Vec2{-radius * 0.5, radius * 0.1},
                                        at + Vec2{-radius * 0.35, radius * 0.45}, at + Vec2{0, radius * 0.6}),
                                  {255, 255, 255, 0.7}, 0.04));
        AddInkedLine(art.front, Frame(shape, at, radius), look.Main(), kRim);
    }
    // Drawn once, after both frames, to lie over their rims. Its ends reach inside each circle:
    // with eye.x 0.5 and radius 0.42 it runs from -0.143 to 0.143.
    AddInkedLine(art.front,
                 Curve({-eye.x + radius * 0.85, eye.y + 0.04}, {0, eye.y + 0.12},
                       {eye.x - radius * 0.85, eye.y + 0.04}),
                 look.Main(), kRim * 0.8);
    return art;
}

ItemArt RoundGlasses(const Body& b, const Look& look) {
    return Glasses(b, look, "round", kLens);
}
ItemArt StarGlasses(const Body& b, const Look& look) {
    return Glasses(b, look, "star", {255, 120, 200, 0.3});
}
ItemArt HeartGlasses(const Body& b, const Look& look) {
    return Glasses(b, look, "heart", {255, 90, 120, 0.32});
}
ItemArt Sunglasses(const Body& b, const Look& look) {
    // At alpha 0.88 the eyes are almost hidden, where the other lenses stay near 0.3.
    return Glasses(b, look, "round", {50, 40, 70, 0.88});
}

ItemArt Mask(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 eye = b.Eye();
    const double w = eye.x + s.eyeRadiusX + 0.32;
    ItemArt art;
    // Runs clockwise from the top centre. Each node on the right has a twin at -x further down the
    // list, so moving one means moving the other to keep the mask symmetrical.
    art.front.Add(look.Cloth(Outline::Closed({{{0, eye.y + 0.12}, false},
                                              {{w * 0.5, eye.y + 0.35}, true},
                                              {{w + 0.12, eye.y + 0.42}, false},
                                              {{w - 0.02, eye.y - 0.12}, true},
                                              {{w * 0.45, eye.y - 0.3}, true},
                                              {{0, eye.y - 0.12}, false},
                                              {{-w * 0.45, eye.y - 0.3}, true},
                                              {{-w + 0.02, eye.y - 0.12}, true},
                                              {{-w - 0.12, eye.y + 0.42}, false},
                                              {{-w * 0.5, eye.y + 0.35}, true}}),
                             look.Main(), true));
    // The eyes show through the holes.
    for (double side : {-1.0, 1.0}) {
        const Vec2 at{eye.x * side, eye.y};
        // Nothing is cut out of the mask: an ink ellipse slightly larger than the eye is painted
        // over the cloth, then a white dot as its highlight.
        art.front.Add(look.Trim(Outline::Ellipse(at, s.eyeRadiusX + 0.06, s.eyeRadiusY + 0.04), style::kInk));
        art.front.Add(
            Shape::Filled(Outline::Circle(at + Vec2{0.05, 0.07}, s.eyeRadiusX * 0.42), {255, 255, 255, 1}));
        art.front.Add(look.Trim(motif::Star({side * (w + 0.05), eye.y + 0.45}, 0.12), look.Detail()));
    }
    return art;
}

ItemArt Whiskers(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 eye = b.Eye();
    const double noseY = eye.y - s.eyeRadiusY - 0.06;
    ItemArt art;
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            // The three whiskers fan out: they start 0.07 apart and end 0.16 apart. The middle one
            // (i = 1) has both ends at noseY - 0.08, with the others above and below it.
            const Vec2 from{side * 0.3, noseY - 0.08 + 0.07 * (1 - i)};
            const Vec2 to{side * (eye.x + 0.45), noseY - 0.08 + 0.16 * (1 - i)};
            AddInkedLine(art.front, Curve(from, Lerp(from, to, 0.5) + Vec2{0, 0.03}, to), look.Main(), 0.045);
        }
    }
    art.front.Add(look.Trim(motif::Heart({0, noseY + 0.01}, 0.1), look.Second()));
    return art;
}

ItemArt Stickers(const Body& b, const Look& look) {
    const BodyShape& s = b.shape();
    const Vec2 eye = b.Eye();
    ItemArt art;
    for (double side : {-1.0, 1.0}) {
        const Vec2 cheek{side * (eye.x + 0.2), eye.y - s.eyeRadiusY - 0.2};
        // Without a variant both stickers are stars. The large one sits on the cheek; the small
        // one goes 0.2 further out and 0.2 higher.
        art.front.Add(look.Trim(motif::Emblem(look.variant().empty() ? "star" : look.variant(), cheek, 0.17),
                                look.Main()));
        art.front.Add(look.Trim(motif::Emblem(look.variant().empty() ? "star" : look.variant(),
                                              cheek + Vec2{side * 0.2, 0.2}, 0.09),
                                look.Second()));
    }
    return art;
}

}  // namespace

void AddFaceCuts(CutLibrary& library) {
    // The cut functions have internal linkage, so a new one can be reached from elsewhere only
    // once it is registered here.
    library.Add("Face", "roundglasses", RoundGlasses);
    library.Add("Face", "starglasses", StarGlasses);
    library.Add("Face", "heartglasses", HeartGlasses);
    library.Add("Face", "sunglasses", Sunglasses);
    library.Add("Face", "mask", Mask);
    library.Add("Face", "whiskers", Whiskers);
    library.Add("Face", "stickers", Stickers);
}

}  // namespace art
