/*
 * Runs worlds with a fixed time step and checks where bodies end up. A table compares the body
 * types over one second; the other tests move a body by hand in mid-run and carry a child collider
 * along with a moving body. Both of these finish with physics queries, so that the colliders are
 * checked as well as the transforms.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

struct MotionCase {
    const char* label;
    RigidbodyType2D type;
    float gravityScale;
    Vector2 velocity;
    Vector2 after;  // where the body is after one second, starting at the origin
};

void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << c.label;
}

class RigidbodyMotionTest : public ::testing::TestWithParam<MotionCase> {};

// The step of 1/60 second matters for the falling case. Speed is updated before position, so 60
// steps fall 9.81 / 3600 * (1 + 2 + ... + 60) = 4.99 units.
TEST_P(RigidbodyMotionTest, MovesItsObjectAsItsTypeSays) {
    const MotionCase& c = GetParam();
    TestWorld t(1.0f / 60.0f);
    auto& body = t.Make<Rigidbody2D>("Body");
    body.sceneObject().AddComponent<BoxCollider2D>();
    body.SetBodyType(c.type);
    body.SetGravityScale(c.gravityScale);
    body.SetVelocity(c.velocity);

    t.StepSeconds(1.0f);
    const Vector3 p = body.transform().position();
    // Box2D integrates gravity step by step, a little ahead of the exact fall of 4.9 units.
    EXPECT_NEAR(p.x, c.after.x, 0.1f);
    EXPECT_NEAR(p.y, c.after.y, 0.1f);
}

// Every case but the weightless one has a gravity scale of 1, yet only the dynamic body falls. The
// kinematic body follows its velocity alone, and the static one ignores even that.
INSTANTIATE_TEST_SUITE_P(
    Types, RigidbodyMotionTest,
    ::testing::Values(MotionCase{"falling", RigidbodyType2D::Dynamic, 1, {0, 0}, {0, -4.99f}},
                      MotionCase{"weightless", RigidbodyType2D::Dynamic, 0, {1, 2}, {1, 2}},
                      MotionCase{"kinematic", RigidbodyType2D::Kinematic, 1, {3, 0}, {3, 0}},
                      MotionCase{"static", RigidbodyType2D::Static, 1, {3, 0}, {0, 0}}),
    NamedBy(&MotionCase::label));

TEST(Rigidbody2DTest, MovingTheTransformByHandPlacesTheBodyThere) {
    TestWorld t(0.1f);
    auto& body = t.Make<Rigidbody2D>("Body");
    body.sceneObject().AddComponent<BoxCollider2D>();
    body.SetGravityScale(0);
    body.SetVelocity({1, 0});
    body.SetAngularVelocity(90);
    // Five steps of 0.1 second bring the body to x = 0.5 and turn it by 45 degrees.
    t.Step(5);

    // The new position replaces the distance covered so far but leaves the motion alone: another
    // half second leads to x = 10.5, not 11.
    body.transform().SetPosition({10, 10, 3});
    t.Step(5);
    const Vector3 p = body.transform().position();
    EXPECT_NEAR(p.x, 10.5f, 1e-3f);
    EXPECT_NEAR(p.y, 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 3.0f);  // the depth is the object's own
    // The 45 degrees from before the move are kept and 45 more are added, so setting the position
    // must not reset the angle.
    EXPECT_NEAR(body.transform().eulerAngles().z, 90.0f, 0.01f);
    EXPECT_NEAR(body.velocity().x, 1.0f, 1e-4f);
    EXPECT_EQ(t->GetService<Physics2D>().OverlapPoint({10.5f, 10}), body.GetComponent<Collider2D>());
}

TEST(Rigidbody2DTest, CollidersBelowAMovingBodyGoWithIt) {
    TestWorld t(0.1f);
    auto& cart = t.Make<Rigidbody2D>("Cart");
    cart.sceneObject().AddComponent<BoxCollider2D>();
    cart.SetGravityScale(0);
    cart.SetVelocity({2, 0});
    // The flag has no body of its own; it hangs three units above the cart and can move only
    // through its parent.
    auto& flag = t.Make<CircleCollider2D>("Flag", {0, 3, 0}, &cart.transform());
    Physics2D& physics = t->GetService<Physics2D>();
    ASSERT_EQ(physics.OverlapPoint({0, 3}), &flag);

    t.StepSeconds(1.0f);
    // The old place must be empty too, which fails if the collider was left behind or doubled.
    EXPECT_EQ(physics.OverlapPoint({0, 3}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({2, 3}), &flag);
}

}  // namespace
}  // namespace platform::testing
