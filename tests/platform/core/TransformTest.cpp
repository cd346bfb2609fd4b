/*
 * Checks how local and world values of a transform follow from each other through its parents, how
 * reparenting and sibling order behave, and how rotations convert to and from angles. The tests on
 * objects start from a parent at (2, 0, 0) with one child at its origin, and work out the expected
 * places from there. The rotation tests need no world.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/Expect.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class TransformTest : public ::testing::Test {
  protected:
    TestWorld t;
    SceneObject& parent = t.Create("Parent", {2, 0, 0});
    SceneObject& child = t.Create("Child", {}, &parent.transform());
};

TEST_F(TransformTest, WorldPlaceFollowsParentMoveTurnAndScale) {
    parent.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetLocalPosition({1, 0, 0});
    // The local point (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and then moved by the
    // parent's (2, 0, 0).
    ExpectNear(child.transform().position(), {2, 2, 0});
    EXPECT_NEAR(child.transform().eulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});

    // The same path backwards: (2, -4) less the parent's place is (0, -4), turned back by 90
    // degrees it is (-4, 0), and halved by the scale (-2, 0).
    child.transform().SetPosition({2, -4, 0});
    ExpectNear(child.transform().localPosition(), {-2, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPlaceOrLocalValuesAsAsked) {
    SceneObject& other = t.Create("Other", {0, 5, 0});
    child.transform().SetLocalPosition({1, 1, 0});  // world (3, 1)

    // By default the world place is kept, so the local position becomes (3, 1) - (0, 5) = (3, -4).
    child.transform().SetParent(&other.transform());
    ExpectNear(child.transform().position(), {3, 1, 0});
    ExpectNear(child.transform().localPosition(), {3, -4, 0});

    // With false the local values are kept and the world place moves: (3, -4) + (2, 0) = (5, -4).
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), {3, -4, 0});
    ExpectNear(child.transform().position(), {5, -4, 0});

    // A null parent makes the child a root object, again without moving it in the world.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(child.transform().parent(), nullptr);
    ExpectNear(child.transform().position(), {5, -4, 0});
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
    SceneObject& b = t.Create("B", {}, &parent.transform());
    SceneObject& c = t.Create("C", {}, &b.transform());
    // The child was created before B, so without this call it would come first.
    child.transform().SetAsLastSibling();
    EXPECT_EQ(child.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(b.transform().GetSiblingIndex(), 0);
    b.transform().SetSiblingIndex(5);  // clamped to the end
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(parent.transform().Find("B/C"), &c.transform());
    EXPECT_EQ(parent.transform().Find("C"), nullptr);  // only direct children, one name at a time
}

TEST_F(TransformTest, ObjectCannotBecomeItsOwnDescendant) {
    // The request is refused with one logged line, and the parent stays a root.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_THAT(t.engineLines(),
                ElementsAre("cannot put Parent under Parent/Child: an object cannot be its own descendant"));
}

TEST_F(TransformTest, InactiveParentDeactivatesAReparentedChild) {
    SceneObject& sleeping = t.Create("Sleeping");
    sleeping.SetActive(false);
    // The child itself was not switched off; it is inactive through its new parent.
    child.transform().SetParent(&sleeping.transform());
    EXPECT_FALSE(child.activeInHierarchy());
}

struct EulerCase {
    Vector3 degrees;
};
class EulerTest : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerTest, AnglesSurviveARoundTripThroughTheRotation) {
    const Vector3 d = GetParam().degrees;
    const Vector3 back = Quaternion::Euler(d).eulerAngles();
    ExpectNear(back, d);
}

// The angles lie from 0 up to 360, so 350 must not come back as -10. The x angles stay well below
// 90: past that, another set of angles describes the same rotation, and the input need not come
// back unchanged.
INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{0, 0, 90}},
                                           EulerCase{{0, 0, 270}}, EulerCase{{30, 45, 60}},
                                           EulerCase{{10, 200, 350}}, EulerCase{{0, 180, 0}}),
                         [](const auto& p) {
                             const Vector3 d = p.param.degrees;
                             return CaseName(p.index, fmt::format("x {:g} y {:g} z {:g}", d.x, d.y, d.z));
                         });

TEST(QuaternionTest, TurnsAboutZAsA2DRotation) {
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::Euler(0, 0, -90) * Vector3{1, 0, 0}, {0, -1, 0});
}

}  // namespace
}  // namespace platform::testing
