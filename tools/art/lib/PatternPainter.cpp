/*
 * Fills an outline with a print. Paint flattens the outline to a polygon once and hands it to
 * Stripes, which cuts long bands to the polygon, or to Motifs, which walks a staggered grid and
 * asks Motif for the shapes at each spot that fits. Both layouts are anchored at the world origin
 * and not at the outline, and no state is kept between calls. Spacing has to be above zero, since
 * it divides the bounds to find how many bands, rows and columns to try.
 */
#include "PatternPainter.h"

#include <cmath>

#include "Motifs.h"
#include "Polygon.h"

namespace art {

namespace {

// Sizes of the motifs as fractions of the pattern's spacing.
constexpr double kStripeFill = 0.5;
constexpr double kMotifSize = 0.24;
// Added to the motif's size as it is, in drawing units, so it does not grow with the spacing.
constexpr double kEdgeClearance = 0.02;

}  // namespace

std::vector<Shape> PatternPainter::Paint(const Outline& outline, const Pattern& pattern) {
    const auto polygon = outline.Flattened();
    // Fewer than three points enclose no area to fill.
    if (polygon.size() < 3) return {};
    switch (pattern.kind) {
        case PatternKind::None:
            return {};
        case PatternKind::Stripes:
            return Stripes(polygon, pattern, pattern.angle, pattern.colour.a);
        case PatternKind::Checks: {
            // Both directions are drawn fainter because they overlap: from a colour alpha of 1,
            // each has 0.55 and a crossing blends to about 0.8.
            auto shapes = Stripes(polygon, pattern, pattern.angle, pattern.colour.a * 0.55);
            auto across = Stripes(polygon, pattern, pattern.angle + 90, pattern.colour.a * 0.55);
            shapes.insert(shapes.end(), across.begin(), across.end());
            return shapes;
        }
        default:
            return Motifs(polygon, pattern);
    }
}

std::vector<Shape> PatternPainter::Stripes(const std::vector<Vec2>& polygon, const Pattern& pattern,
                                           double angle, double alpha) {
    Box bounds;
    for (Vec2 p : polygon)
        bounds.Add(p);
    // The full diagonal is more than the distance from the centre of the bounds to any corner, so
    // the bands cover the polygon at any angle.
    const double reach = std::hypot(bounds.Width(), bounds.Height());
    // Stripes are laid from the world origin, so that neighbouring pieces of one item line up.
    const Vec2 across = FromAngle(angle).Perpendicular();
    const double centreOffset = Dot(bounds.Centre(), across);
    // Band numbers count from the origin. With spacing 0.5, centre offset 1 and reach 1.2, they
    // run from floor(-0.4) = -1 to ceil(4.4) = 5.
    const int first = static_cast<int>(std::floor((centreOffset - reach) / pattern.spacing));
    const int last = static_cast<int>(std::ceil((centreOffset + reach) / pattern.spacing));
    std::vector<Shape> shapes;
    for (int i = first; i <= last; ++i) {
        // The half width is a quarter of the spacing, so stripe and gap are equally wide. The band
        // is centred near the origin, so its length must also include the distance to the polygon.
        const auto band = polygon::Band({0, 0}, angle, i * pattern.spacing, pattern.spacing * kStripeFill / 2,
                                        reach + bounds.Centre().Length());
        const auto piece = polygon::ClipToConvex(polygon, band);
        // The range is generous, so outer bands may miss the polygon altogether.
        if (piece.empty()) continue;
        shapes.push_back(Shape::Filled(Outline::Polygon(piece), pattern.colour.WithAlpha(alpha)));
    }
    return shapes;
}

std::vector<Shape> PatternPainter::Motifs(const std::vector<Vec2>& polygon, const Pattern& pattern) {
    Box bounds;
    for (Vec2 p : polygon)
        bounds.Add(p);
    // About the sine of 60 degrees: with odd rows shifted by half a step, neighbours in adjacent
    // rows are as far apart as those within a row.
    const double rowStep = pattern.spacing * 0.866;
    const double size = pattern.spacing * kMotifSize;
    std::vector<Shape> shapes;
    const int firstRow = static_cast<int>(std::floor(bounds.bottom / rowStep));
    const int lastRow = static_cast<int>(std::ceil(bounds.top / rowStep));
    for (int row = firstRow; row <= lastRow; ++row) {
        // An odd negative row has remainder -1, which is still not 0, so the stagger continues
        // correctly below the origin.
        const double shift = (row % 2 == 0) ? 0.0 : 0.5;
        const int firstColumn = static_cast<int>(std::floor(bounds.left / pattern.spacing)) - 1;
        const int lastColumn = static_cast<int>(std::ceil(bounds.right / pattern.spacing)) + 1;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Vec2 centre{(column + shift) * pattern.spacing, row * rowStep};
            // This test has to accompany the next one, because the distance to the edge is just as
            // positive outside the polygon. With spacing 0.5 the size is 0.12, so a centre must be
            // at least 0.14 from the edge.
            if (!polygon::Contains(polygon, centre)) continue;
            if (polygon::DistanceToEdge(polygon, centre) < size + kEdgeClearance) continue;
            auto motif = Motif(pattern.kind, centre, size, pattern);
            shapes.insert(shapes.end(), motif.begin(), motif.end());
        }
    }
    return shapes;
}

std::vector<Shape> PatternPainter::Motif(PatternKind kind, Vec2 centre, double size, const Pattern& pattern) {
    switch (kind) {
        case PatternKind::Dots:
            return {Shape::Filled(Outline::Circle(centre, size * 0.8), pattern.colour)};
        case PatternKind::Stars:
            return {Shape::Filled(motif::Star(centre, size), pattern.colour)};
        case PatternKind::Hearts:
            // A heart's side corners lie about 1.1 radii from its centre; the factor brings them
            // to about 0.93 of the size, within the margin that Motifs tested.
            return {Shape::Filled(motif::Heart(centre, size * 0.85), pattern.colour)};
        case PatternKind::Flowers: {
            std::vector<Shape> petals;
            for (int i = 0; i < 5; ++i) {
                // Petals reach 0.55 + 0.42 = 0.97 of the size, and neighbours overlap. Separate
                // circles let the middle, added last, have its own colour.
                petals.push_back(Shape::Filled(
                    Outline::Circle(centre + FromAngle(90.0 + 72.0 * i, size * 0.55), size * 0.42),
                    pattern.colour));
            }
            petals.push_back(Shape::Filled(Outline::Circle(centre, size * 0.34), pattern.accent));
            return petals;
        }
        default:
            return {};
    }
}

}  // namespace art
