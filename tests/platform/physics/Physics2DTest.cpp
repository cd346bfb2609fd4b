/*
 * Builds small worlds and asks the 2D physics service which colliders lie at a point or along a
 * ray. A table of shapes first checks the geometry: each entry builds one object, and its points
 * are tested both through the service and on the collider itself. The fixture tests then share one
 * world per test and cover the order of hits, switched off and destroyed objects, moved parents,
 * casts, camera rays, pointer presses and lookup of component types by name. Expected hits follow
 * from default boxes one unit wide and default circles of radius 0.5.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps the order and the repeats of the hits, because the ordering test expects an object with
// two colliders to be listed twice.
std::vector<std::string> Names(const std::vector<Collider2D*>& hits) {
    std::vector<std::string> out;
    for (const Collider2D* c : hits)
        out.push_back(c->name());
    return out;
}

// A shape on an object, the world points it must contain and the ones it must not.
struct ShapeCase {
    const char* label;
    // Must add a collider to the object it is given: the test dereferences the result of
    // GetComponent without a null check.
    std::function<void(SceneObject&)> build;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.label;
}

class ShapeQueryTest : public ::testing::TestWithParam<ShapeCase> {};

// Each point is asked twice, once of the whole world and once of the collider alone, so the two
// paths cannot drift apart. Comparing addresses also proves that the hit is this very component.
TEST_P(ShapeQueryTest, FindsPointsInsideAndMissesPointsOutside) {
    TestWorld t;
    SceneObject& o = t.Create("Shape");
    GetParam().build(o);
    Physics2D& physics = t->GetService<Physics2D>();
    // Asking for the base class finds whichever concrete collider the case has added.
    const Collider2D& collider = *o.GetComponent<Collider2D>();
    for (const Vector2 p : GetParam().inside) {
        EXPECT_EQ(physics.OverlapPoint(p), &collider) << p.x << ", " << p.y;
        EXPECT_TRUE(collider.OverlapPoint(p)) << p.x << ", " << p.y;
    }
    for (const Vector2 p : GetParam().outside) {
        EXPECT_THAT(physics.OverlapPointAll(p), IsEmpty()) << p.x << ", " << p.y;
        EXPECT_FALSE(collider.OverlapPoint(p)) << p.x << ", " << p.y;
    }
}

// Lists the corners counter-clockwise, starting at (radius, 0). With n = 12 the second corner lies
// at 30 degrees, (0.866, 0.5) for radius 1. The first corner is not repeated at the end.
std::vector<Vector2> RegularPolygon(int n, float radius) {
    std::vector<Vector2> points;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        points.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeQueryTest,
    ::testing::Values(ShapeCase{"box",
                                [](SceneObject& o) {
                                    // Centre (3, 4) and size 2 by 1 give x from 2 to 4 and y from
                                    // 3.5 to 4.5. The origin is among the outside points, so a box
                                    // that ignored its object's position would fail.
                                    o.transform().SetPosition({3, 4, 0});
                                    o.AddComponent<BoxCollider2D>().SetSize({2, 1});
                                },
                                {{3, 4}, {3.99f, 4.49f}, {2.01f, 3.51f}},
                                {{4.01f, 4}, {3, 4.51f}, {0, 0}}},
                      ShapeCase{"box with offset under a scale",
                                [](SceneObject& o) {
                                    // The scale applies to the offset as well as to the size: the
                                    // centre moves to x = 2 and the unit box grows to 2 by 2,
                                    // covering x from 1 to 3 and y from -1 to 1.
                                    o.transform().SetLocalScale({2, 2, 1});
                                    o.AddComponent<BoxCollider2D>().SetOffset({1, 0});
                                },
                                {{2, 0}, {2.9f, 0.9f}, {1.1f, -0.9f}},
                                {{0.9f, 0}, {3.1f, 0}, {2, 1.1f}}},
                      ShapeCase{"turned box",
                                [](SceneObject& o) {
                                    // The long side now runs along the line y = x. The point (0.6,
                                    // 0.6) is 0.85 from the centre along it, inside the half
                                    // length of 1, while (0.9, 0), which an unturned box would
                                    // contain, is 0.64 off the axis against a half width of 0.1.
                                    o.transform().SetEulerAngles({0, 0, 45});
                                    o.AddComponent<BoxCollider2D>().SetSize({2, 0.2f});
                                },
                                {{0.6f, 0.6f}, {-0.6f, -0.6f}},
                                {{0.9f, 0}, {0.6f, -0.6f}}},
                      ShapeCase{"circle under an uneven scale",
                                [](SceneObject& o) {
                                    // A circle stays a circle under an uneven scale and takes the
                                    // larger factor: 0.5 times 3 gives a radius of 1.5. So (-3.45,
                                    // 1) is inside at distance 1.45, and (-3.1, 2.1) is outside at
                                    // about 1.56.
                                    o.transform().SetPosition({-2, 1, 0});
                                    o.transform().SetLocalScale({1, 3, 1});
                                    o.AddComponent<CircleCollider2D>();
                                },
                                {{-2, 2.45f}, {-3.45f, 1}},
                                {{-3.1f, 2.1f}, {-2, 2.55f}}},
                      ShapeCase{"triangle",
                                [](SceneObject& o) {
                                    // Points are relative to the object, so the slanted edge is x
                                    // + y = 2 measured from (5, 0). The point (5.1, 1.8) sums to
                                    // 1.9 and is in, (6.1, 1.1) sums to 2.2 and is out.
                                    o.transform().SetPosition({5, 0, 0});
                                    o.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {0, 2}});
                                },
                                {{5.5f, 0.5f}, {5.1f, 1.8f}},
                                {{6.1f, 1.1f}, {4.9f, 0.5f}}},
                      ShapeCase{"concave outline given clockwise",
                                [](SceneObject& o) {
                                    // An L shape whose notch is the square above and to the right
                                    // of (1, 1). The point (1.1, 1.1) lies in the notch but within
                                    // the convex hull, so filling the hull instead of the outline
                                    // would fail here.
                                    o.AddComponent<PolygonCollider2D>().SetPoints(
                                        {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}});
                                },
                                {{0.5f, 1.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.99f, 1.99f}},
                                {{1.5f, 1.5f}, {1.1f, 1.1f}, {2.1f, 0.5f}}},
                      ShapeCase{"polygon with more points than one piece holds",
                                [](SceneObject& o) {
                                    // The outline has to be split and still act as one shape, with
                                    // no gaps at the seams. At 15 degrees, the middle of an edge,
                                    // a point 0.95 from the centre is in and one at 0.98 is out,
                                    // although both lie within the unit circle.
                                    o.AddComponent<PolygonCollider2D>().SetPoints(RegularPolygon(12, 1));
                                },
                                // Corners lie every 30 degrees from (1, 0); edges are 0.966 from the centre.
                                {{0.99f, 0}, {0, 0.99f}, {-0.99f, 0}, {0, -0.99f}, {0.9176f, 0.2459f}},
                                {{1.01f, 0}, {0.9466f, 0.2536f}, {0.7f, 0.7f}}},
                      ShapeCase{"mirrored triangle",
                                [](SceneObject& o) {
                                    // A negative scale on one axis moves the triangle to the left
                                    // of the origin and also reverses the winding of its points.
                                    // The shape must survive that reversal.
                                    o.transform().SetLocalScale({-1, 1, 1});
                                    o.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {2, 0}, {0, 2}});
                                },
                                {{-0.5f, 0.5f}},
                                {{0.5f, 0.5f}}}),
    NamedBy(&ShapeCase::label));

class Physics2DTest : public ::testing::Test {
  protected:
    // Makes a new object with a unit box on it, under the parent if one is given, and returns the
    // collider.
    BoxCollider2D& Box(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        return t.Make<BoxCollider2D>(name, position, parent);
    }

    TestWorld t;
    // Initialised from t, so it has to stay declared after it: members are constructed in the
    // order of declaration.
    Physics2D& physics = t->GetService<Physics2D>();
};

// A smaller z is nearer the camera, so Front at -1 comes first although it joined second. The
// others share z = 0 and keep the order in which they were added.
TEST_F(Physics2DTest, HitsComeNearestTheCameraFirstThenInTheOrderTheyJoined) {
    Box("Back", {0, 0, 0});
    Box("Front", {0.2f, 0, -1});
    Box("Later", {0, 0.2f, 0});
    SceneObject& two = t.Create("Two");
    two.AddComponent<BoxCollider2D>();
    // A trigger is reported by queries like any other collider.
    two.AddComponent<CircleCollider2D>().SetIsTrigger(true);

    EXPECT_EQ(physics.OverlapPoint({0.1f, 0.1f})->name(), "Front");
    EXPECT_THAT(Names(physics.OverlapPointAll({0.1f, 0.1f})),
                ElementsAre("Front", "Back", "Later", "Two", "Two"));
    // This point is 0.64 from the centre of Two, beyond the circle's radius of 0.5 but within its
    // box, so Two is listed once.
    EXPECT_THAT(Names(physics.OverlapPointAll({0.45f, 0.45f})), ElementsAre("Front", "Back", "Later", "Two"));
    // Only Later, raised by 0.2, reaches up to y = 0.7; the other shapes end at 0.5.
    EXPECT_THAT(Names(physics.OverlapPointAll({0.1f, 0.6f})), ElementsAre("Later"));
    EXPECT_EQ(physics.OverlapPoint({5, 5}), nullptr);
}

TEST_F(Physics2DTest, InactiveObjectsAndDisabledCollidersAreNotThere) {
    SceneObject& parent = t.Create("Panel");
    BoxCollider2D& box = Box("Item", {0, 0, 0}, &parent.transform());
    ASSERT_EQ(physics.OverlapPoint({0, 0}), &box);

    box.SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_FALSE(box.OverlapPoint({0, 0}));
    // Enabled again before the parent is switched off, so that the parent alone accounts for the
    // next miss.
    box.SetEnabled(true);
    parent.SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(physics.OverlapPoint({0, 0}), &box);

    // The reference box is dead after this call, so the remaining checks ask only the service.
    t->DestroyImmediate(box.sceneObject());
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics.colliderCount(), 0u);
}

// No simulation step runs between a change and the next query, so each query itself has to pick up
// the new transforms and sizes.
TEST_F(Physics2DTest, QueriesSeeWhereObjectsAreNow) {
    SceneObject& panel = t.Create("Panel");
    BoxCollider2D& item = Box("Item", {0, 0, 0}, &panel.transform());
    BoxCollider2D& other = Box("Other", {-5, 0, 0});
    ASSERT_EQ(physics.OverlapPoint({0, 0}), &item);

    item.transform().SetPosition({2, 0, 0});
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({2, 0}), &item);

    // Moving, turning and scaling a parent carries the collider below it.
    panel.transform().SetPosition({0, 3, 0});
    EXPECT_EQ(physics.OverlapPoint({2, 3}), &item);
    // The item keeps its local x of 2, which becomes 6 under the scale. Its box is now 3 wide and
    // covers x from 4.5 to 7.5, so 7.4 is a hit only if both position and size were scaled.
    panel.transform().SetLocalScale({3, 3, 1});
    EXPECT_EQ(physics.OverlapPoint({7.4f, 3}), &item);
    // The quarter turn takes the scaled offset (6, 0) to (0, 6); with the panel at (0, 3) the item
    // ends at (0, 9).
    panel.transform().SetEulerAngles({0, 0, 90});
    EXPECT_EQ(physics.OverlapPoint({0, 9}), &item);

    // No transform changes here, so the new size alone must renew the shape: around (-5, 0) it now
    // reaches x = -3 and y = 2.
    other.SetSize({4, 4});
    EXPECT_EQ(physics.OverlapPoint({-3.1f, 1.9f}), &other);
}

TEST_F(Physics2DTest, CastsWithoutDirectionArePointQueriesAndCastsWithOneMeetWhatLiesAhead) {
    Box("Under", {0, 0, 0});
    Box("Also", {0.3f, 0, 0});
    Box("Ahead", {5, 0, 0});
    Box("Beyond", {9, 0, 0});

    const auto still = physics.RaycastAll({0.1f, 0});
    ASSERT_EQ(still.size(), 2u);
    EXPECT_EQ(still[0].collider->name(), "Under");
    EXPECT_EQ(still[1].collider->name(), "Also");
    EXPECT_EQ(still[0].distance, 0.0f);

    // The direction has length 2 but the distance counts in world units, so the ray ends at x =
    // 8.1, short of Beyond at 8.5. Taken unnormalised it would reach 16.1 and return four hits.
    const auto moving = physics.RaycastAll({0.1f, 0}, {2, 0}, 8.0f);
    ASSERT_EQ(moving.size(), 3u);
    EXPECT_EQ(moving[2].collider->name(), "Ahead");
    // The near face of Ahead is at 4.5, which is 4.4 from the start at 0.1, and its normal points
    // back towards the start.
    EXPECT_NEAR(moving[2].distance, 4.4f, 1e-4f);
    EXPECT_NEAR(moving[2].point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(moving[2].normal.x, -1.0f, 1e-4f);
}

// The four points cover an overlap of two boxes, a single box, a circle and empty space. The ray
// and the point query must agree on each, including on finding nothing.
TEST_F(Physics2DTest, CameraRayMeetsWhatThePointQueryFindsFirst) {
    Box("Back", {0, 0, 2});
    Box("Front", {0.4f, 0, 1});
    t.Make<CircleCollider2D>("Side", {-3, 2, 0});
    Camera& camera = t.camera();
    for (const Vector2 world : {Vector2{0.1f, 0}, Vector2{-0.4f, 0.3f}, Vector2{-3, 2}, Vector2{4, 4}}) {
        const Vector3 screen = camera.WorldToScreenPoint({world.x, world.y, 0});
        const auto hit = physics.Raycast(camera.ScreenPointToRay(screen));
        Collider2D* first = physics.OverlapPoint(world);
        ASSERT_EQ(hit.has_value(), first != nullptr) << world.x << ", " << world.y;
        if (!hit) continue;
        EXPECT_EQ(hit->collider.Get(), first);
        // The screen point was projected at depth 0 while the boxes lie at depths 1 and 2, so x is
        // kept only if the ray runs straight along z.
        EXPECT_NEAR(hit->point.x, world.x, 1e-4f);
        // The distance is counted from z = -10: 11 for Front at depth 1, and 12 for Back at depth
        // 2.
        EXPECT_NEAR(hit->distance, first->transform().position().z + 10.0f, 1e-4f);
    }
}

// Counts the pointer messages that reach its object.
class Pressable : public ComponentClass<Pressable, Behaviour> {
  public:
    int downs = 0;
    int clicks = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUpAsButton() override { ++clicks; }
};

TEST_F(Physics2DTest, PointerPressesReachTheObjectUnderThePointer) {
    SceneObject& button = t.Create("Button", {2, 1, 0});
    auto& pressable = button.AddComponent<Pressable>();
    button.AddComponent<CircleCollider2D>();

    // The first tap is 0.36 from the button's centre, inside the radius of 0.5. The second misses,
    // so both counters must stay at one.
    t.TapAt({2.3f, 1.2f});
    t.TapAt({0, 0});
    EXPECT_EQ(pressable.downs, 1);
    EXPECT_EQ(pressable.clicks, 1);
}

TEST_F(Physics2DTest, SceneFilesCanNameTheColliderClassesAndTheirFields) {
    const std::vector<std::pair<const char*, const char*>> fields = {
        {"BoxCollider2D", "size"},      {"BoxCollider2D", "isTrigger"},  {"BoxCollider2D", "offset"},
        {"CircleCollider2D", "radius"}, {"PolygonCollider2D", "points"}, {"Rigidbody2D", "bodyType"},
        {"Rigidbody2D", "gravityScale"}};
    for (const auto& [typeName, field] : fields) {
        // The type is looked up by its text name, and the field is then sought on a live
        // component, so a class or field that was not registered fails with its name in the
        // message.
        const ComponentType* type = t->componentTypes().Find(typeName);
        ASSERT_NE(type, nullptr) << typeName;
        Component* c = t.Create("Holder").AddComponent(*type);
        ASSERT_NE(c, nullptr);
        EXPECT_NE(type->FindField(*c, field).field, nullptr) << typeName << "." << field;
    }
}

}  // namespace
}  // namespace platform::testing
