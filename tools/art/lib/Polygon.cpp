/*
 * Plane geometry on lists of corners, where the last corner joins back to the first except in the
 * open line given to ClipLineToConvex. The cross product does most of the work: its sign tells on
 * which side of an edge a point lies, and its size gives the place where a segment crosses. Both
 * clippers take the window's winding from Area, so a window may run either way round, but it must
 * be convex.
 */
#include "Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace art::polygon {

double Area(const Points& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Each edge adds twice the signed area of its triangle with the origin. The square (0,0),
        // (1,0), (1,1), (0,1) sums to 2, so its area is 1.
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

bool Contains(const Points& polygon, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // Counts the edges crossed by a ray going right. The strict comparison on both ends counts
        // a shared corner once and skips level edges, which would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double DistanceToEdge(const Points& polygon, Vec2 p) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 ab = polygon[(i + 1) % polygon.size()] - a;
        const double lengthSquared = Dot(ab, ab);
        // Clamping keeps the nearest point on the edge itself and not on its extension; a
        // zero-length edge is treated as its start point. Without any edges the result stays
        // infinite.
        const double t = lengthSquared > 0 ? std::clamp(Dot(p - a, ab) / lengthSquared, 0.0, 1.0) : 0.0;
        best = std::min(best, (p - (a + ab * t)).Length());
    }
    return best;
}

Points ClipToConvex(const Points& subject, const Points& window) {
    Points result = subject;
    const bool anticlockwise = Area(window) > 0;
    for (std::size_t e = 0; e < window.size() && !result.empty(); ++e) {
        const Vec2 a = window[e];
        const Vec2 b = window[(e + 1) % window.size()];
        const auto inside = [&](Vec2 p) {
            const double side = Cross(b - a, p - a);
            return anticlockwise ? side >= 0 : side <= 0;
        };
        const auto crossing = [&](Vec2 p, Vec2 q) {
            // Called just for ends on opposite sides, so the divisor is not zero. Values of 3 and
            // -1 put the crossing at 3 / 4 of the way.
            const double dp = Cross(b - a, p - a);
            const double dq = Cross(b - a, q - a);
            return Lerp(p, q, dp / (dp - dq));
        };
        Points input;
        // Each window edge trims what the previous one left; the swap also empties the result for
        // the next round.
        input.swap(result);
        for (std::size_t i = 0; i < input.size(); ++i) {
            const Vec2 current = input[i];
            const Vec2 previous = input[(i + input.size() - 1) % input.size()];
            if (inside(current)) {
                // On entering, the crossing must come before the current corner to keep the
                // outline in order.
                if (!inside(previous)) result.push_back(crossing(previous, current));
                result.push_back(current);
            } else if (inside(previous)) {
                result.push_back(crossing(previous, current));
            }
        }
    }
    // One or two leftover points have no area, so callers can simply test for empty.
    if (result.size() < 3) result.clear();
    return result;
}

std::vector<Points> ClipLineToConvex(const Points& line, const Points& window) {
    std::vector<Points> parts;
    const bool anticlockwise = Area(window) > 0;
    Points current;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        // Cyrus-Beck: the part of the segment on the inner side of every edge.
        const Vec2 p = line[i];
        const Vec2 q = line[i + 1];
        double enter = 0;
        double leave = 1;
        for (std::size_t e = 0; e < window.size() && enter <= leave; ++e) {
            const Vec2 a = window[e];
            const Vec2 b = window[(e + 1) % window.size()];
            const double sign = anticlockwise ? 1 : -1;
            // The sign makes positive mean inside for either winding.
            const double atP = sign * Cross(b - a, p - a);
            const double atQ = sign * Cross(b - a, q - a);
            // Wholly outside one edge: this impossible range ends the loop and discards the
            // segment.
            if (atP < 0 && atQ < 0) {
                enter = 1;
                leave = 0;
            } else if (atP < 0) {
                // Values of -1 at the start and 3 at the end mean the segment enters at 1 / 4 of
                // its length.
                enter = std::max(enter, atP / (atP - atQ));
            } else if (atQ < 0) {
                leave = std::min(leave, atP / (atP - atQ));
            }
        }
        if (enter > leave) {
            if (current.size() >= 2) parts.push_back(current);
            current.clear();
            continue;
        }
        const Vec2 from = Lerp(p, q, enter);
        // A segment that starts inside continues the current part; one that enters midway begins a
        // new part.
        if (current.empty() || enter > 0) {
            if (current.size() >= 2) parts.push_back(current);
            current = {from};
        }
        current.push_back(Lerp(p, q, leave));
        // The line has left the window, so the part is complete and a later entry starts afresh.
        if (leave < 1) {
            parts.push_back(current);
            current.clear();
        }
    }
    if (current.size() >= 2) parts.push_back(current);
    return parts;
}

// The offset shifts the band sideways and reach is its half length: angle 0, offset 1, half width
// 0.25 and reach 5 around the origin span x from -5 to 5 and y from 0.75 to 1.25.
Points Band(Vec2 centre, double angleDegrees, double offset, double halfWidth, double reach) {
    const Vec2 along = FromAngle(angleDegrees);
    const Vec2 across = along.Perpendicular();
    const Vec2 middle = centre + across * offset;
    return {middle - along * reach - across * halfWidth, middle + along * reach - across * halfWidth,
            middle + along * reach + across * halfWidth, middle - along * reach + across * halfWidth};
}

}  // namespace art::polygon
