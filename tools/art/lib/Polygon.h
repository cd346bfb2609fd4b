#pragma once

#include <vector>

#include "Vec2.h"

namespace art::polygon {

using Points = std::vector<Vec2>;

// Signed area: positive for anticlockwise corners.
double Area(const Points& polygon);
// Even-odd rule, so that outlines of either winding work.
bool Contains(const Points& polygon, Vec2 p);
double DistanceToEdge(const Points& polygon, Vec2 p);
// The part of `subject` (any simple polygon, concave ones too) inside the convex polygon `window`
// (Sutherland-Hodgman). Where the subject leaves and re-enters the window the result runs along
// the window's edge, which fills correctly.
Points ClipToConvex(const Points& subject, const Points& window);
// The parts of an open line (a polyline) inside the convex polygon `window`, in order.
std::vector<Points> ClipLineToConvex(const Points& line, const Points& window);
// A band of the plane between two parallel lines, as a convex quadrilateral large enough to cover
// anything within `reach` of `centre`; `angleDegrees` is the direction of the band.
Points Band(Vec2 centre, double angleDegrees, double offset, double halfWidth, double reach);

}  // namespace art::polygon
