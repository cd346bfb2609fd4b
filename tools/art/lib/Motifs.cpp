/*
 * Builds small outlines from a few corners placed by angle, by fractions of a radius or along a
 * line. Sharp nodes make points, notches and straight runs, while smooth ones are rounded through
 * when Outline turns the corners into curves. Y grows upward, so 90 degrees is the top. Emblem
 * picks a shape by name, and Scallops returns bare nodes instead of an Outline, which a caller can
 * join to other corners.
 */
#include "Motifs.h"

#include <algorithm>

namespace art::motif {

Outline Star(Vec2 centre, double radius, double innerRatio) {
    std::vector<Node> nodes;
    for (int i = 0; i < 10; ++i) {
        // Even steps are the points and odd steps the notches between them; with radius 1 and the
        // default ratio the notches lie 0.45 from the centre.
        const double r = i % 2 == 0 ? radius : radius * innerRatio;
        nodes.push_back({centre + FromAngle(90.0 + 36.0 * i, r), false});
    }
    return Outline::Closed(std::move(nodes));
}

Outline Heart(Vec2 c, double r) {
    // The top notch and the bottom tip are the two sharp nodes; the sides reach a full r from the
    // middle.
    return Outline::Closed({{{c.x, c.y + r * 0.45}, false},
                            {{c.x + r * 0.5, c.y + r * 0.95}, true},
                            {{c.x + r * 1.0, c.y + r * 0.45}, true},
                            {{c.x, c.y - r * 0.95}, false},
                            {{c.x - r * 1.0, c.y + r * 0.45}, true},
                            {{c.x - r * 0.5, c.y + r * 0.95}, true}});
}

Outline Flower(Vec2 centre, double radius) {
    std::vector<Node> nodes;
    for (int i = 0; i < 5; ++i) {
        const double a = 90.0 + 72.0 * i;
        // A sharp valley sits halfway between petals: the top petal has its valley at 54 degrees
        // and its round end between 76 and 104, and the next valley follows at 126.
        nodes.push_back({centre + FromAngle(a - 36.0, radius * 0.45), false});
        nodes.push_back({centre + FromAngle(a - 14.0, radius), true});
        nodes.push_back({centre + FromAngle(a + 14.0, radius), true});
    }
    return Outline::Closed(std::move(nodes));
}

Outline Drop(Vec2 tip, Vec2 end, double width) {
    const Vec2 along = end - tip;
    // Half the width goes to each side, at 60% of the way from the tip, so the drop is fattest
    // nearer its round end.
    const Vec2 across = along.Normalised().Perpendicular() * (width / 2);
    return Outline::Closed(
        {{tip, false}, {tip + along * 0.6 + across, true}, {end, true}, {tip + along * 0.6 - across, true}});
}

Outline Emblem(std::string_view name, Vec2 centre, double radius) {
    if (name == "star") return Star(centre, radius);
    if (name == "heart") return Heart(centre, radius);
    if (name == "flower") return Flower(centre, radius);
    return Outline::Circle(centre, radius * 0.8);
}

Outline RoundedRect(Vec2 centre, double w, double h, double round) {
    if (round <= 0) {
        return Outline::Polygon({centre + Vec2{-w / 2, -h / 2}, centre + Vec2{w / 2, -h / 2},
                                 centre + Vec2{w / 2, h / 2}, centre + Vec2{-w / 2, h / 2}});
    }
    // Limiting the radius keeps opposite corners from crossing: a 2 by 1 box with round 0.8 gets r
    // = 0.5 and k = 0.145.
    const double r = std::min(round, std::min(w, h) / 2);
    const double x0 = centre.x - w / 2;
    const double x1 = centre.x + w / 2;
    const double y0 = centre.y - h / 2;
    const double y1 = centre.y + h / 2;
    const double k = r * 0.29;  // where the rounded corner passes, off the sharp corner
    return Outline::Closed({{{x1 - r, y1}, false},
                            {{x1 - k, y1 - k}, true},
                            {{x1, y1 - r}, false},
                            {{x1, y0 + r}, false},
                            {{x1 - k, y0 + k}, true},
                            {{x1 - r, y0}, false},
                            {{x0 + r, y0}, false},
                            {{x0 + k, y0 + k}, true},
                            {{x0, y0 + r}, false},
                            {{x0, y1 - r}, false},
                            {{x0 + k, y1 - k}, true},
                            {{x0 + r, y1}, false}});
}

std::vector<Node> Scallops(Vec2 from, Vec2 to, int waves, double depth) {
    std::vector<Node> nodes;
    const Vec2 step = (to - from) * (1.0 / waves);
    const Vec2 out = step.Normalised().Perpendicular() * depth;
    for (int i = 0; i < waves; ++i) {
        const Vec2 start = from + step * i;
        nodes.push_back({start, false});
        nodes.push_back({start + step * 0.5 + out, true});
    }
    // The end is added once, after the loop, giving 2 * waves + 1 nodes; with waves at zero or
    // below it is the sole node.
    nodes.push_back({to, false});
    return nodes;
}

}  // namespace art::motif
