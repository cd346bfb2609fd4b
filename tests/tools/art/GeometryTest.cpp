// Prints are cut to, or kept inside, the outline of their cloth, also for concave outlines.
#include <gtest/gtest.h>

#include <cmath>

#include "PatternPainter.h"
#include "Polygon.h"

namespace art {
namespace {

// An L-shaped piece: a 2 x 2 square with its upper right quarter missing (area 3).
const polygon::Points kL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

// The band lies level, so each area can be worked out by hand. The L is 2 wide below y = 1 and 1
// wide above it. The band at 1.0 with half width 0.5 runs from 0.5 to 1.5 and keeps 2 x 0.5 + 1 x
// 0.5 = 1.5; the band at 3.0 starts at 2.8, above the shape, and keeps nothing.
TEST(Polygon, ClippingAConcaveShapeToABandKeepsExactlyThePartInside) {
    struct Case {
        double offset;  // of the band's middle above y = 0
        double halfWidth;
        double area;
    };
    for (const Case c :
         {Case{0.5, 0.25, 1.0}, Case{1.5, 0.25, 0.5}, Case{1.0, 0.5, 1.5}, Case{3.0, 0.2, 0.0}}) {
        const auto band = polygon::Band({0, 0}, 0, c.offset, c.halfWidth, 10);
        const auto piece = polygon::ClipToConvex(kL, band);
        // The absolute value makes the check independent of the direction in which the clipped
        // outline runs.
        EXPECT_NEAR(std::abs(polygon::Area(piece)), c.area, 1e-9) << "band at " << c.offset;
    }
}

TEST(Polygon, ClippingALineKeepsEachStretchInsideTheWindow) {
    const polygon::Points square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    struct Case {
        const char* name;
        polygon::Points line;
        std::vector<polygon::Points> parts;
    };
    // In the last case the line leaves through the edge x = 2 at y = 1 and returns through it at y
    // = 1.5. It must come back as two parts, not as one joined along the edge.
    const Case cases[] = {
        {"inside", {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}}, {{{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}}}},
        {"outside", {{3, 3}, {4, 3}}, {}},
        {"across", {{-1, 1}, {3, 1}}, {{{0, 1}, {2, 1}}}},
        {"out and back in",
         {{0.5, 1}, {3, 1}, {3, 1.5}, {1, 1.5}},
         {{{0.5, 1}, {2, 1}}, {{2, 1.5}, {1, 1.5}}}},
    };
    for (const Case& c : cases) {
        const auto parts = polygon::ClipLineToConvex(c.line, square);
        // The sizes are asserted, not just expected, because the loops below index both lists by
        // the same counter. Comparing by position also fixes the order of the parts and the
        // direction of each line.
        ASSERT_EQ(parts.size(), c.parts.size()) << c.name;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            ASSERT_EQ(parts[i].size(), c.parts[i].size()) << c.name;
            for (std::size_t k = 0; k < parts[i].size(); ++k) {
                EXPECT_NEAR(parts[i][k].x, c.parts[i][k].x, 1e-9) << c.name;
                EXPECT_NEAR(parts[i][k].y, c.parts[i][k].y, 1e-9) << c.name;
            }
        }
    }
}

TEST(PatternPainter, MotifsLieWhollyInsideAConcaveOutline) {
    const Outline l = Outline::Polygon(kL);
    for (PatternKind kind :
         {PatternKind::Dots, PatternKind::Stars, PatternKind::Hearts, PatternKind::Flowers}) {
        Pattern p;
        p.kind = kind;
        p.spacing = 0.3;
        const auto motifs = PatternPainter::Paint(l, p);
        // Without a motif the loops below would pass without having tested anything.
        ASSERT_FALSE(motifs.empty());
        for (const Shape& m : motifs) {
            // The outline is tested point by point against the L itself and not its bounding box,
            // so a motif at (1.5, 1.5), in the missing quarter, fails.
            for (Vec2 point : m.outline.Flattened()) {
                EXPECT_TRUE(polygon::Contains(kL, point))
                    << "motif pokes out at " << point.x << ", " << point.y;
            }
        }
    }
}

TEST(PatternPainter, StripesCoverHalfOfTheCloth) {
    const Outline l = Outline::Polygon(kL);
    Pattern p;
    p.kind = PatternKind::Stripes;
    p.spacing = 0.25;
    double striped = 0;
    for (const Shape& s : PatternPainter::Paint(l, p))
        striped += std::abs(polygon::Area(s.outline.Flattened()));
    // The L has an area of 3, so half of it is 1.5. The stripes' areas are simply added up, so
    // stripes lying over one another would count twice and show as too much.
    EXPECT_NEAR(striped, 1.5, 0.02);
}

}  // namespace
}  // namespace art
