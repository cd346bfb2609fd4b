/*
 * Turns a list of corners into curves and points. The factories produce nodes, Pieces joins
 * neighbouring nodes with cubics, Flattened samples those cubics, and Bounds measures the samples.
 * Nothing is cached, so each call to these works from the nodes again. An outline with fewer than
 * two nodes yields no pieces, and therefore no points.
 */
#include "Outline.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Catmull-Rom tangents scaled for a uniform spline; a sharp corner has none.
constexpr double kTension = 1.0 / 6.0;

// The four weights add up to 1, so t = 0 gives exactly the start and t = 1 exactly the end.
Vec2 PointOnCubic(const Cubic& c, double t) {
    const double u = 1 - t;
    return c.from * (u * u * u) + c.control1 * (3 * u * u * t) + c.control2 * (3 * u * t * t) +
           c.to * (t * t * t);
}

}  // namespace

Outline Outline::Polygon(const std::vector<Vec2>& points) {
    std::vector<Node> nodes;
    nodes.reserve(points.size());
    for (Vec2 p : points)
        nodes.push_back({p, false});
    return Closed(std::move(nodes));
}

Outline Outline::Ellipse(Vec2 centre, double radiusX, double radiusY, int corners) {
    std::vector<Node> nodes;
    for (int i = 0; i < corners; ++i) {
        // Corners run clockwise from the top; with eight they fall at 90, 45, 0 and so on. They
        // lie on the true ellipse, and the curve between them approximates it.
        const Vec2 d = FromAngle(90.0 - 360.0 * i / corners);
        nodes.push_back({{centre.x + d.x * radiusX, centre.y + d.y * radiusY}, true});
    }
    return Closed(std::move(nodes));
}

Outline Outline::Symmetric(const std::vector<Node>& rightHalf) {
    std::vector<Node> nodes = rightHalf;
    // Walks the given half backwards to climb the left side. Corners (0,2), (1,0), (0,-2) gain
    // just (-1,0), since repeating a middle corner would add a zero-length piece.
    for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it) {
        if (std::abs(it->p.x) < 1e-9) continue;
        nodes.push_back({it->p.Mirrored(), it->smooth});
    }
    return Closed(std::move(nodes));
}

Outline Outline::MirroredX() const {
    std::vector<Node> out(nodes_.rbegin(), nodes_.rend());
    for (Node& n : out)
        n.p = n.p.Mirrored();
    return {std::move(out), closed_};
}

std::vector<Cubic> Outline::Pieces() const {
    std::vector<Cubic> pieces;
    const int n = static_cast<int>(nodes_.size());
    if (n < 2) return pieces;
    const auto at = [&](int i) -> const Node& {
        // A closed outline wraps around, and adding n before the second remainder handles negative
        // indices: with five nodes, -1 becomes 4. An open one repeats its end nodes.
        return nodes_[static_cast<std::size_t>(closed_ ? (i % n + n) % n : std::clamp(i, 0, n - 1))];
    };
    const auto tangent = [&](int i) {
        const Node& node = at(i);
        if (!node.smooth) return Vec2{};
        if (!closed_ && (i == 0 || i == n - 1)) return Vec2{};
        return (at(i + 1).p - at(i - 1).p) * kTension;
    };
    const int count = closed_ ? n : n - 1;
    for (int i = 0; i < count; ++i) {
        const Node& a = at(i);
        const Node& b = at(i + 1);
        // The same tangent is added when leaving a corner and subtracted when arriving at it, so a
        // smooth corner has no kink. A piece with one smooth end is still a curve.
        pieces.push_back({a.p, a.p + tangent(i), b.p - tangent(i + 1), b.p, !a.smooth && !b.smooth});
    }
    return pieces;
}

std::vector<Vec2> Outline::Flattened(int steps) const {
    std::vector<Vec2> points;
    const auto pieces = Pieces();
    if (pieces.empty()) return points;
    points.push_back(pieces.front().from);
    // Each piece adds its points after its start, which the previous piece has already supplied. A
    // closed square gives 4 points and a default circle 8 * 8 = 64.
    for (const Cubic& c : pieces) {
        if (c.straight) {
            points.push_back(c.to);
            continue;
        }
        for (int s = 1; s <= steps; ++s)
            points.push_back(PointOnCubic(c, static_cast<double>(s) / steps));
    }
    if (closed_) points.pop_back();  // the last point repeats the first
    return points;
}

Box Outline::Bounds() const {
    Box box;
    // Uses sampled points because a curve can bulge beyond its corners; the result is as fine as
    // the sampling.
    for (Vec2 p : Flattened())
        box.Add(p);
    return box;
}

}  // namespace art
