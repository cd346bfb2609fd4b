/*
 * Checks the world bounds of a box collider and its point test against boxes that are moved,
 * turned, scaled, offset or disabled. Bounds are aligned to the axes and can be larger than a
 * turned box, while OverlapPoint follows the box itself; the tests keep the two apart.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "support/CaseName.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

struct BoundsCase {
    const char* label;
    Vector3 position;
    float turn;  // degrees about z
    Vector3 scale;
    Vector2 size;
    Vector2 offset;
    Vector3 center;
    // Half the size along the world axes; zero in z, as the box is flat.
    Vector3 extents;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.label;
}

class BoxBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoxBoundsTest, CentreAndExtentsAreThoseOfTheBoxInTheWorld) {
    const BoundsCase& c = GetParam();
    TestWorld t;
    auto& box = t.Make<BoxCollider2D>("Area", c.position);
    box.transform().SetEulerAngles({0, 0, c.turn});
    box.transform().SetLocalScale(c.scale);
    box.SetSize(c.size);
    box.SetOffset(c.offset);
    const Bounds b = box.bounds();
    ExpectNear(b.center, c.center);
    ExpectNear(b.extents, c.extents);
}

// The offset is scaled along with the box: x is 3 + 1 * 2 = 5 and the half width 2 * 2 / 2 = 2. At
// 45 degrees a 2 by 2 box reaches half its diagonal, 1.4142, along both axes.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxBoundsTest,
    ::testing::Values(
        BoundsCase{"plain", {3, 4, 0}, 0, {1, 1, 1}, {2, 1}, {0, 0}, {3, 4, 0}, {1, 0.5f, 0}},
        BoundsCase{"offset and scaled", {3, 4, 0}, 0, {2, 1, 1}, {2, 1}, {1, -1}, {5, 3, 0}, {2, 0.5f, 0}},
        BoundsCase{"quarter turn", {0, 0, 0}, 90, {1, 1, 1}, {2, 1}, {0, 0}, {0, 0, 0}, {0.5f, 1, 0}},
        BoundsCase{"eighth turn", {0, 0, 0}, 45, {1, 1, 1}, {2, 2}, {0, 0}, {0, 0, 0}, {1.4142f, 1.4142f, 0}},
        BoundsCase{"at a depth", {1, 1, 2}, 0, {1, 1, 1}, {1, 1}, {0, 0}, {1, 1, 2}, {0.5f, 0.5f, 0}}),
    NamedBy(&BoundsCase::label));

TEST(BoxCollider2DTest, ContainsOnlyWhatIsInsideTheTurnedBoxNotItsBounds) {
    TestWorld t;
    auto& box = t.Make<BoxCollider2D>("Area", {1, 1, 0});
    box.transform().SetEulerAngles({0, 0, 45});
    box.SetSize({2, 2});
    const Bounds b = box.bounds();
    // About (2.36, 2.36): inside the bounds, but some 1.93 from the centre along the diagonal,
    // where the turned box ends at 1.
    const Vector3 corner = b.max() - Vector3{0.05f, 0.05f, 0};
    EXPECT_TRUE(b.Contains(corner));
    EXPECT_FALSE(box.OverlapPoint(corner.xy()));
    // The box reaches up to 1 + 1.4142 = 2.4142 here. The next point lies 0.7 * 1.4142 = 0.99 from
    // the centre towards an edge that is 1 away.
    EXPECT_TRUE(box.OverlapPoint({1, 2.4f}));     // near its top corner
    EXPECT_TRUE(box.OverlapPoint({1.7f, 1.7f}));  // just inside an edge
}

TEST(BoxCollider2DTest, DisabledBoxHasEmptyBoundsAndContainsNothing) {
    TestWorld t;
    auto& box = t.Make<BoxCollider2D>("Area", {2, 3, 0});
    box.SetSize({4, 4});
    box.SetEnabled(false);
    // A disabled box still gives its object's place as the centre; just the size collapses to
    // zero.
    EXPECT_EQ(box.bounds().extents, Vector3::zero());
    ExpectNear(box.bounds().center, {2, 3, 0});
    EXPECT_FALSE(box.OverlapPoint({2, 3}));
}

}  // namespace
}  // namespace platform::testing
