/*
 * Cuts textured, coloured convex polygons against a convex region, one half plane for each edge of
 * the region. Intersect keeps the inner side of each edge in turn; Subtract gives out the outer
 * side and carries the inner rest on to the next edge. The region may have either winding, as
 * Orientation supplies the sign that makes its inside positive.
 */
#include "ConvexClipper.h"

#include <cmath>
#include <cstdint>

namespace platform {
namespace {

// The sign tells the side of the line through a and b, and the size is the distance of p from it
// times the length of the edge.
float Cross(SDL_FPoint a, SDL_FPoint b, SDL_FPoint p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t));
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    SDL_Vertex v;
    v.position = {a.position.x + (b.position.x - a.position.x) * t,
                  a.position.y + (b.position.y - a.position.y) * t};
    v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                   a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
    v.color = {Mix(a.color.r, b.color.r, t), Mix(a.color.g, b.color.g, t), Mix(a.color.b, b.color.b, t),
               Mix(a.color.a, b.color.a, t)};
    return v;
}

}  // namespace

// The sign of the shoelace sum; a region without area counts as positive.
float ConvexClipper::Orientation(std::span<const SDL_FPoint> region) {
    float area = 0.0f;
    for (std::size_t i = 0; i < region.size(); ++i) {
        const SDL_FPoint a = region[i], b = region[(i + 1) % region.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area >= 0.0f ? 1.0f : -1.0f;
}

ConvexClipper::Polygon ConvexClipper::ClipToHalfPlane(const Polygon& polygon, SDL_FPoint a, SDL_FPoint b,
                                                      float side) {
    Polygon out;
    out.reserve(polygon.size() + 2);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& p = polygon[i];
        const SDL_Vertex& q = polygon[(i + 1) % polygon.size()];
        const float dp = Cross(a, b, p.position) * side;
        const float dq = Cross(a, b, q.position) * side;
        // A point exactly on the line is kept for either sign of side, so the two halves made by
        // Subtract share their border.
        if (dp >= 0.0f) out.push_back(p);
        // One distance is negative and the other is not, so the divisor cannot be zero. With dp =
        // 3 and dq = -1 the new corner lies 3/4 of the way from p to q.
        if ((dp >= 0.0f) != (dq >= 0.0f)) out.push_back(Lerp(p, q, dp / (dp - dq)));
    }
    return out.size() >= 3 ? out : Polygon{};
}

ConvexClipper::Polygon ConvexClipper::Intersect(const Polygon& polygon, std::span<const SDL_FPoint> region) {
    if (region.size() < 3) return {};
    const float side = Orientation(region);
    Polygon result = polygon;
    for (std::size_t i = 0; i < region.size() && !result.empty(); ++i) {
        result = ClipToHalfPlane(result, region[i], region[(i + 1) % region.size()], side);
    }
    return result;
}

void ConvexClipper::Subtract(const Polygon& polygon, std::span<const SDL_FPoint> region,
                             std::vector<Polygon>& out) {
    // A region with no inside takes nothing away, so the polygon goes out whole, where Intersect
    // gives nothing.
    if (region.size() < 3) {
        out.push_back(polygon);
        return;
    }
    // Piece i lies outside edge i and inside every earlier edge, so the pieces never overlap.
    const float side = Orientation(region);
    Polygon rest = polygon;
    for (std::size_t i = 0; i < region.size() && !rest.empty(); ++i) {
        const SDL_FPoint a = region[i], b = region[(i + 1) % region.size()];
        Polygon outside = ClipToHalfPlane(rest, a, b, -side);
        if (!outside.empty()) out.push_back(std::move(outside));
        // A square taken from the middle of a larger one gives four pieces; the rest left after
        // the last edge is the part inside the region and is dropped.
        rest = ClipToHalfPlane(rest, a, b, side);
    }
}

}  // namespace platform
