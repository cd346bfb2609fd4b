#pragma once

#include <vector>

#include "Box.h"
#include "Vec2.h"

namespace art {

// One corner of an outline: smooth corners are rounded through by the curve, sharp ones are kept.
struct Node {
    Vec2 p;
    bool smooth = true;
};

// One piece of an outline between two corners.
struct Cubic {
    Vec2 from;
    Vec2 control1;
    Vec2 control2;
    Vec2 to;
    bool straight = false;  // both ends sharp: a straight line
};

// A closed or open line through corners, drawn as a smooth curve (Catmull-Rom turned into cubic
// Bezier pieces) that passes through every corner.
class Outline {
  public:
    Outline() = default;
    Outline(std::vector<Node> nodes, bool closed) : nodes_(std::move(nodes)), closed_(closed) {}

    static Outline Closed(std::vector<Node> nodes) { return {std::move(nodes), true}; }
    static Outline Open(std::vector<Node> nodes) { return {std::move(nodes), false}; }
    static Outline Polygon(const std::vector<Vec2>& points);
    static Outline Ellipse(Vec2 centre, double radiusX, double radiusY, int corners = 8);
    static Outline Circle(Vec2 centre, double radius) { return Ellipse(centre, radius, radius); }
    // A closed outline symmetric about x = 0, from the corners of its right half listed from the
    // top of the middle line down to the bottom of it (corners on x = 0 are not repeated).
    static Outline Symmetric(const std::vector<Node>& rightHalf);

    const std::vector<Node>& nodes() const { return nodes_; }
    bool closed() const { return closed_; }
    bool empty() const { return nodes_.size() < 2; }

    std::vector<Cubic> Pieces() const;
    // The curve as a polygon (or polyline), `steps` points per curved piece.
    std::vector<Vec2> Flattened(int steps = 8) const;
    Box Bounds() const;

    template <typename F>
    Outline Mapped(F&& f) const {
        std::vector<Node> out = nodes_;
        for (Node& n : out)
            n.p = f(n.p);
        return {std::move(out), closed_};
    }
    Outline Moved(Vec2 by) const {
        return Mapped([by](Vec2 p) { return p + by; });
    }
    Outline MirroredX() const;  // reflected about x = 0, corner order reversed to keep the winding

  private:
    std::vector<Node> nodes_;
    bool closed_ = true;
};

}  // namespace art
