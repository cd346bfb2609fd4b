#include "platform/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/math/Polygon.h"

namespace platform {
namespace {

using Outline = std::vector<Vector2>;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A tolerance for "no area" that grows with the size of the outline.
float Tolerance(const Outline& p) {
    float extent = 0.0f;
    for (const Vector2 v : p)
        extent = std::max({extent, std::fabs(v.x), std::fabs(v.y)});
    return 1e-6f * std::max(extent * extent, 1e-6f);
}

// Without repeated points and without points in the middle of a straight edge.
Outline Cleaned(const Outline& in, float eps) {
    Outline p;
    for (const Vector2 v : in) {
        if (p.empty() || (v - p.back()).sqrMagnitude() > eps) p.push_back(v);
    }
    while (p.size() > 1 && (p.front() - p.back()).sqrMagnitude() <= eps)
        p.pop_back();
    for (bool removed = true; removed && p.size() >= 3;) {
        removed = false;
        for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vector2 prev = p[(i + p.size() - 1) % p.size()];
            const Vector2 next = p[(i + 1) % p.size()];
            if (std::fabs(Cross(prev, p[i], next)) <= eps) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return p;
}

bool IsConvex(const Outline& ccw) {
    for (std::size_t i = 0; i < ccw.size(); ++i) {
        if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0.0f) return false;
    }
    return true;
}

// A convex outline as fans of at most the allowed number of points, sharing the first point.
void Fans(const Outline& ccw, std::vector<Outline>& out) {
    const std::size_t step = ConvexShape::kMaxPoints - 2;
    for (std::size_t start = 1; start + 1 < ccw.size(); start += step) {
        Outline fan{ccw[0]};
        for (std::size_t i = start; i <= std::min(start + step, ccw.size() - 1); ++i)
            fan.push_back(ccw[i]);
        out.push_back(std::move(fan));
    }
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Cuts a simple counter-clockwise outline into triangles by clipping ears; false when the
// outline crosses itself and no ear is left to clip.
bool Triangulate(Outline p, float eps, std::vector<Outline>& out) {
    while (p.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < p.size() && !clipped; ++i) {
            const std::size_t ip = (i + p.size() - 1) % p.size();
            const std::size_t in = (i + 1) % p.size();
            const float turn = Cross(p[ip], p[i], p[in]);
            if (turn < -eps) continue;  // a reflex corner is no ear
            bool empty = true;
            for (std::size_t j = 0; j < p.size() && empty && turn > eps; ++j) {
                if (j != ip && j != i && j != in && InTriangle(p[j], p[ip], p[i], p[in])) empty = false;
            }
            if (!empty) continue;
            if (turn > eps) out.push_back({p[ip], p[i], p[in]});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    if (p.size() == 3 && Cross(p[0], p[1], p[2]) > eps) out.push_back(p);
    return true;
}

// The outline as convex pieces; `complete` is false when part of it had to be left out.
std::vector<Outline> ConvexPieces(const Outline& points, bool& complete) {
    complete = true;
    std::vector<Outline> out;
    const float eps = Tolerance(points);
    Outline p = Cleaned(points, eps);
    if (p.size() < 3 || std::fabs(Polygon::SignedArea(p)) <= eps) return out;
    if (Polygon::SignedArea(p) < 0.0f) std::reverse(p.begin(), p.end());
    if (IsConvex(p)) {
        Fans(p, out);
    } else {
        complete = Triangulate(std::move(p), eps, out);
    }
    return out;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points_ == points) return;
    points_ = std::move(points);
    ShapeChanged();
}

const std::vector<std::vector<Vector2>>& PolygonCollider2D::Pieces() const {
    if (!cut_ || piecesOf_ != points_) {
        bool complete = true;
        pieces_ = ConvexPieces(points_, complete);
        piecesOf_ = points_;
        cut_ = true;
        if (!complete) {
            world().log().EngineError("the outline of the polygon collider of " + sceneObject().Path() +
                                      " crosses itself; part of it is left out of physics (give points "
                                      "that go round the shape once)");
        }
    }
    return pieces_;
}

void PolygonCollider2D::AppendConvexPieces(Vector2 scale, std::vector<ConvexShape>& out) const {
    // A mirroring scale turns the winding round; pieces must stay counter-clockwise.
    const bool mirrored = (scale.x < 0.0f) != (scale.y < 0.0f);
    for (const auto& piece : Pieces()) {
        std::vector<Vector2> scaled;
        scaled.reserve(piece.size());
        for (const Vector2 v : piece)
            scaled.push_back({(v.x + offset().x) * scale.x, (v.y + offset().y) * scale.y});
        if (mirrored) std::reverse(scaled.begin(), scaled.end());
        out.push_back(ConvexShape::Polygon(std::move(scaled)));
    }
}

}  // namespace platform
