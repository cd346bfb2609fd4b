/*
 * Steps particle emitters through simulated time and checks how many particles live, where they
 * are, what they look like and what becomes of the object afterwards. Emitter supplies a silent,
 * inactive emitter; a test sets its fields first and activates the object last, so that the first
 * step already runs with the final settings. The step length given to TestWorld fixes the ages
 * that the expected numbers rest on. Most checks read the particle list or its count, and the last
 * test goes through the drawn picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/ParticleSystem.h"

namespace platform::testing {
namespace {

// An emitter that throws nothing out until a test says how; one-second particles that stand still.
ParticleSystem& Emitter(TestWorld& t, Vector3 at = {}) {
    SceneObject& o = t.Create("Sparks", at);
    // Deactivated before the component is added, so the emitter cannot start with settings that
    // are only half made. The caller has to activate the object.
    o.SetActive(false);
    auto& p = o.AddComponent<ParticleSystem>();
    p.rateOverTime = 0;
    p.startSpeed = {0, 0};
    p.startLifetime = {1, 1};
    return p;
}

TEST(ParticleSystemTest, ABurstComesOutInTheFirstFrameAndEachParticleDiesAtTheEndOfItsLife) {
    TestWorld t(0.1f);
    ParticleSystem& p = Emitter(t);
    p.bursts = {{0.0f, 12, 1, 0.01f}};
    // At age 0 after the first step, the particles are 0.3 s old after three more and 0.4 s after
    // the fifth. A life of 0.35 s falls between two steps, so rounding cannot shift the frame of
    // death.
    p.startLifetime = {0.35f, 0.35f};  // born at the end of the first frame
    p.duration = 0.3f;
    p.sceneObject().SetActive(true);

    t.Step();
    EXPECT_EQ(p.particleCount(), 12);
    t.Step(3);
    EXPECT_EQ(p.particleCount(), 12);
    t.Step();
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.IsAlive());
}

TEST(ParticleSystemTest, ASteadyRateRepeatsWithEveryCycleOfALoopAndStopsWithTheLastOne) {
    TestWorld t(0.1f);
    ParticleSystem& p = Emitter(t);
    p.rateOverTime = 10;
    // Nothing dies within the test, so the count equals all that was emitted: 10 from the rate and
    // 2 x 3 from the burst make 16 a cycle, 32 after two.
    p.startLifetime = {100, 100};
    p.duration = 1;
    p.bursts = {{0.5f, 3, 2, 0.2f}};  // at 0.5 s and 0.7 s of each cycle
    p.looping = true;
    p.sceneObject().SetActive(true);

    t.StepSeconds(1.0f);
    EXPECT_NEAR(p.particleCount(), 10 + 6, 1);
    t.StepSeconds(1.0f);
    EXPECT_NEAR(p.particleCount(), 32, 1);
    // A plain Stop ends emission and keeps the living particles; Stop(true) further down also
    // removes them, at once and without a step.
    p.Stop();
    t.StepSeconds(1.0f);
    EXPECT_NEAR(p.particleCount(), 32, 1);
    p.Stop(true);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST(ParticleSystemTest, TheDelayHoldsTheFirstParticleBackAndTheCapHoldsTheCount) {
    TestWorld t(0.1f);
    ParticleSystem& p = Emitter(t);
    p.startDelay = 0.5f;
    p.bursts = {{0.0f, 50, 1, 0.01f}};
    p.maxParticles = 20;
    p.sceneObject().SetActive(true);

    // The burst is due at time 0, but counted from the end of the delay: nothing at 0.45 s, then
    // at 0.55 s the 50 particles asked for are cut to 20.
    t.StepSeconds(0.45f);
    EXPECT_EQ(p.particleCount(), 0);
    t.StepSeconds(0.1f);
    EXPECT_EQ(p.particleCount(), 20);
}

// The state expected after the particles are gone; objectActive is not read when the object is
// destroyed.
struct StopCase {
    ParticleStopAction action;
    bool objectActive;
    bool objectAlive;
};

class ParticleStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ParticleStopTest, OnceStoppedAndEmptyTheStopActionTakesTheObject) {
    TestWorld t(0.1f);
    ParticleSystem& p = Emitter(t);
    p.bursts = {{0.0f, 5, 1, 0.01f}};
    p.startLifetime = {0.25f, 0.25f};
    p.duration = 0.1f;
    p.stopAction = GetParam().action;
    // A Ref turns false when its object is destroyed, so the test can ask about the object after
    // Destroy, when the plain reference p may no longer be used.
    Ref<SceneObject> object = p.sceneObject();
    object->SetActive(true);

    t.Step(2);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->activeSelf()) << "particles still alive";
    // The particles are 0.1 s old after two steps and 0.3 s after four, past their life of 0.25 s.
    t.Step(2);
    EXPECT_EQ(static_cast<bool>(object), GetParam().objectAlive);
    if (object) {
        EXPECT_EQ(object->activeSelf(), GetParam().objectActive);
    }
}

INSTANTIATE_TEST_SUITE_P(Actions, ParticleStopTest,
                         ::testing::Values(StopCase{ParticleStopAction::None, true, true},
                                           StopCase{ParticleStopAction::Disable, false, true},
                                           StopCase{ParticleStopAction::Destroy, false, false}));

TEST(ParticleSystemTest, ParticlesFlyAlongTheirAngleFallWithGravityAndStayBehindAMovingEmitter) {
    TestWorld t(0.01f);
    ParticleSystem& p = Emitter(t, {1, 2, 0});
    p.bursts = {{0.0f, 1, 1, 0.01f}};
    p.startSpeed = {3, 3};
    p.angle = {90, 90};  // straight up
    p.gravity = {0, -10};
    p.startLifetime = {5, 5};
    p.sceneObject().SetActive(true);
    t.Step();
    // Moved after the birth, so a particle tied to its emitter would land far from x = 1.
    p.transform().SetPosition({-4, -4, 0});

    t.StepSeconds(0.6f);

    // Thrown up at 3 units a second against 10 units a second each second: top at 0.3 s, back
    // at the start at 0.6 s.
    ASSERT_EQ(p.particleCount(), 1);
    EXPECT_NEAR(p.particles()[0].position.x, 1.0f, 1e-4f);
    // The tolerance covers stepwise integration, which with steps of 0.01 s is off by about 0.03
    // here. The speed ends at 3 - 10 x 0.6 = -3.
    EXPECT_NEAR(p.particles()[0].position.y, 2.0f, 0.1f);
    EXPECT_LT(p.particles()[0].velocity.y, -2.9f);
}

TEST(ParticleSystemTest, DragSlowsAParticleAndTheEmittersTurnTurnsItsDirection) {
    TestWorld t(0.01f);
    ParticleSystem& p = Emitter(t);
    p.bursts = {{0.0f, 1, 1, 0.01f}};
    p.startSpeed = {2, 2};
    p.angle = {0, 0};
    p.drag = 0.5f;
    p.startLifetime = {5, 5};
    p.transform().SetEulerAngles({0, 0, 90});
    p.sceneObject().SetActive(true);

    t.StepSeconds(1.0f);

    const auto& particle = p.particles().at(0);
    EXPECT_NEAR(particle.velocity.x, 0.0f, 1e-4f);
    // Drag shrinks the speed exponentially, to about 1.21 after a second. The distance is then
    // about 1.57, between the 1.5 below and the 2 units of a flight without drag.
    EXPECT_NEAR(particle.velocity.y, 2.0f * std::exp(-0.5f), 0.02f);
    EXPECT_GT(particle.position.y, 1.5f);
    EXPECT_LT(particle.position.y, 2.0f);
}

TEST(ParticleSystemTest, EachParticleDrawsItsOwnValuesFromTheRangesAndChangesOverItsLife) {
    TestWorld t(0.1f);
    ParticleSystem& p = Emitter(t);
    p.bursts = {{0.0f, 200, 1, 0.01f}};
    p.startLifetime = {1.0f, 3.0f};
    p.startSize = {0.5f, 1.0f};
    p.startRotation = {-30, 30};
    p.radius = 2.0f;
    p.startColor = {Color::red(), Color::blue()};
    p.sizeOverLifetime = {1.0f, 0.0f};
    p.colorOverLifetime = {Color::white(), Color(1, 1, 1, 0)};
    p.sceneObject().SetActive(true);
    t.Step();

    // Both start outside the range, so an empty particle list fails the checks after the loop.
    float shortest = 10, longest = 0;
    for (const auto& particle : p.particles()) {
        shortest = std::min(shortest, particle.lifetime);
        longest = std::max(longest, particle.lifetime);
        EXPECT_GE(particle.size, 0.5f);
        EXPECT_LE(particle.size, 1.0f);
        EXPECT_LE(std::abs(particle.rotation), 30.0f);
        EXPECT_LE(particle.position.magnitude(), 2.0f + 1e-4f);
        // Red and blue add up to 1 only if one random factor blends the whole colour, not one for
        // each channel.
        EXPECT_NEAR(particle.color.r + particle.color.b, 1.0f, 1e-4f);
        EXPECT_EQ(particle.color.g, 0.0f);
    }
    EXPECT_LT(shortest, 1.2f);
    EXPECT_GT(longest, 2.8f);

    // A copy, so setting its age leaves the system's own particle alone.
    ParticleSystem::Particle halfway = p.particles()[0];
    halfway.age = halfway.lifetime / 2;
    EXPECT_NEAR(halfway.currentSize(p), halfway.size / 2, 1e-4f);
    EXPECT_NEAR(halfway.currentColor(p).a, 0.5f, 1e-4f);
}

TEST(ParticleSystemTest, ParticlesAreDrawnInTheirColourAtTheirPlaceAndSortedWithTheSprites) {
    TestWorld t(0.1f);
    ParticleSystem& p = Emitter(t, {-1, 0, 0});
    p.bursts = {{0.0f, 1, 1, 0.01f}};
    p.startSize = {1, 1};
    p.startColor = {Color::red(), Color::red()};
    p.sprite = SolidSprite(Color32{255, 255, 255, 255});
    p.sortingOrder = 5;
    p.sceneObject().SetActive(true);
    PlaceSprite(t, "Below", {-1.8f, 0, 0}, SolidSprite(kGreen), "Default", 4);
    PlaceSprite(t, "Above", {-0.2f, 0, 0}, SolidSprite(kBlue), "Default", 6);

    const Image img = Frame(t);

    EXPECT_EQ(PixelAtWorld(t, img, {-1.0f, 0.3f}), kRed);
    // The particle spans x from -1.5 to -0.5, the green sprite -2.3 to -1.3 and the blue one -0.7
    // to 0.3, so -1.4 and -0.6 each lie where two of them overlap.
    EXPECT_EQ(PixelAtWorld(t, img, {-1.4f, 0}), kRed) << "over the sprite of a lower order";
    EXPECT_EQ(PixelAtWorld(t, img, {-0.6f, 0}), kBlue) << "under the sprite of a higher order";
    EXPECT_EQ(PixelAtWorld(t, img, {-1.6f, 0}), kGreen) << "the particle is one unit wide";
}

}  // namespace
}  // namespace platform::testing
