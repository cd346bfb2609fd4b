#pragma once

#include <SDL.h>

#include <span>
#include <vector>

namespace platform {

// Cuts convex polygons (with their texture coordinates) against convex regions in screen space:
// how sprite masks and scroll viewports clip what is drawn, without a stencil buffer.
class ConvexClipper {
  public:
    using Polygon = std::vector<SDL_Vertex>;

    // The part of the polygon inside the region; empty when they do not meet.
    static Polygon Intersect(const Polygon& polygon, std::span<const SDL_FPoint> region);
    // The part outside the region, as convex pieces that do not overlap, appended to out.
    static void Subtract(const Polygon& polygon, std::span<const SDL_FPoint> region,
                         std::vector<Polygon>& out);

  private:
    // Keeps the side of the line a->b on which the region lies (side > 0) or the other (side < 0).
    static Polygon ClipToHalfPlane(const Polygon& polygon, SDL_FPoint a, SDL_FPoint b, float side);
    static float Orientation(std::span<const SDL_FPoint> region);
};

}  // namespace platform
