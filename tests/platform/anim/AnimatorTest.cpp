/*
 * Runs a small state machine on a counter and its child, and checks names, scales, positions and
 * angles after an exact number of frames. Parameters set by a test choose transitions, transitions
 * choose a state, and the state's motions move their targets away from a rest value and back.
 * SetUp fills in the data before the first frame, and some tests replace or spoil parts of it. The
 * expected numbers follow from the 0.1-second frame, so a changed duration or frame length changes
 * them too. Later tests cover disabling, bad names, bad data and clones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "VectorMatchers.h"
#include "platform/anim/Animator.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// A counter with a visual child, animated the way the game's templates do it: "Trigger" bumps the
// counter, "show" lifts the visual while it is true, "press" shrinks the counter while held.
// Frames are 0.1 s.
class AnimatorTest : public ::testing::Test {
  protected:
    TestWorld t;
    // The members are initialised in the order they are declared, so the world has to come first,
    // then the counter, then the child and the animator that are attached to it.
    SceneObject& counter = t.Create("Counter");
    SceneObject& visual = t.Create("Visual", {}, &counter.transform());
    Animator& anim = counter.AddComponent<Animator>();

    void SetUp() override {
        // An entry without a type is a trigger; the others name their type.
        anim.parameters = {
            {.name = "Trigger"},
            {.name = "show", .type = "Bool"},
            {.name = "press", .type = "Bool"},
            {.name = "speed", .type = "Float", .defaultFloat = 1.0f},
        };
        // The animator starts in the first state. Bump has to stay the second one, because the
        // bad-data test adds motions to it by index. A motion without a target moves the
        // animator's own object, and without a property it changes the scale.
        anim.states = {
            {.name = "Idle"},
            {.name = "Bump", .motions = {{.kind = "Pulse", .amount = {0.5f, 0.5f, 0}, .seconds = 0.4f}}},
            {.name = "Shown",
             .motions = {{.kind = "Hold",
                          .property = "Position",
                          .target = "Visual",
                          .amount = {0, 0.5f, 0},
                          .seconds = 0.2f,
                          .ease = "Linear"}}},
            {.name = "Pressed",
             .motions = {{.kind = "Hold", .amount = {-0.2f, -0.2f, 0}, .seconds = 0.1f, .ease = "Linear"}}},
        };
        // Any lets a trigger start Bump even while Bump is playing. Only the way back from Shown
        // has a blend time, so leaving Pressed takes effect in one step.
        anim.transitions = {
            {.from = "Any", .to = "Bump", .when = "Trigger", .parameter = "Trigger"},
            {.from = "Bump", .to = "Idle", .when = "Time", .seconds = 0.4f},
            {.from = "Idle", .to = "Shown", .when = "Bool", .parameter = "show", .value = true},
            {.from = "Shown",
             .to = "Idle",
             .when = "Bool",
             .parameter = "show",
             .value = false,
             .blendSeconds = 0.2f},
            {.from = "Idle", .to = "Pressed", .when = "Bool", .parameter = "press", .value = true},
            {.from = "Pressed", .to = "Idle", .when = "Bool", .parameter = "press", .value = false},
        };
    }
    Vector3 scale() const { return counter.transform().localScale(); }
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnceAndIsUsedUp) {
    t.Step();
    EXPECT_EQ(anim.currentStateName(), "Idle");
    anim.SetTrigger("Trigger");
    // Two frames are 0.2 of the pulse's 0.4 seconds. The frame that takes the transition already
    // counts as playing time.
    t.Step(2);
    EXPECT_EQ(anim.currentStateName(), "Bump");
    EXPECT_THAT(scale(), Near({1.5f, 1.5f, 1}));  // the top of the pulse, half way through

    anim.SetTrigger("Trigger");  // a bump on every change: it starts again
    t.Step();
    // One frame after the restart is a quarter of the pulse: 1 + 0.5 x sin(45 degrees) =
    // 1.3535534. Without a restart the third frame would come after the top, where the curve has
    // the same height, so the later frames matter as well.
    EXPECT_THAT(scale(), Near({1.3535534f, 1.3535534f, 1}));

    t.Step(4);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_EQ(scale(), Vector3(1, 1, 1));
    EXPECT_FALSE(anim.GetBool("Trigger"));
    // Five more frames would show another bump if the trigger were still set.
    t.Step(5);
    EXPECT_EQ(anim.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ABoolHoldsItsStateWhileTrueAndBlendsBackWhenFalse) {
    anim.SetBool("show", true);
    EXPECT_TRUE(anim.GetBool("show"));
    t.Step();
    // One frame of the linear 0.2 seconds is half way, so the child has risen by half of 0.5.
    EXPECT_THAT(visual.transform().localPosition(), Near({0, 0.25f, 0}));
    t.Step(5);
    EXPECT_EQ(anim.currentStateName(), "Shown");
    EXPECT_THAT(visual.transform().localPosition(), Near({0, 0.5f, 0}));

    anim.SetBool("show", false);
    t.Step();
    // The new state's name is given at once, while the position is still blending: half way after
    // 0.1 of the 0.2 seconds.
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_THAT(visual.transform().localPosition(), Near({0, 0.25f, 0}));
    t.Step();
    EXPECT_EQ(visual.transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(AnimatorTest, AFloatParameterDrivesTheSpeedOfAState) {
    anim.states = {{.name = "Spinning",
                    .speedParameter = "speed",
                    .motions = {{.kind = "Spin", .target = "Visual", .amount = {0, 0, 90}}}}};
    // The old transitions name states that have just been replaced, so they go too.
    anim.transitions.clear();
    anim.Rebuild();
    anim.SetFloat("speed", 2.0f);
    t.Step(10);
    // 90 degrees a second at double speed for one second.
    EXPECT_NEAR(visual.transform().localEulerAngles().z, 180.0f, 0.01f);
    anim.SetFloat("speed", 0.5f);
    EXPECT_EQ(anim.GetFloat("speed"), 0.5f);
    t.Step(10);
    // At half speed the next second adds 45 degrees to the 180 already turned. Working out the
    // angle from the whole time and the new speed would give 90 instead.
    EXPECT_NEAR(visual.transform().localEulerAngles().z, 225.0f, 0.01f);
}

TEST_F(AnimatorTest, GameCodeThatSetsATargetMeanwhileKeepsItsSay) {
    anim.SetBool("press", true);
    t.Step(2);
    EXPECT_THAT(scale(), Near({0.8f, 0.8f, 1}));
    counter.transform().SetLocalScale({0.3f, 0.3f, 0});  // a finger sized by its caller
    t.Step();
    // The new scale becomes the base, and the press takes its fifth off that: 0.3 x 0.8 = 0.24.
    // Subtracting 0.2 would give 0.1, and returning to the old base would give 0.8.
    EXPECT_THAT(scale(), Near({0.24f, 0.24f, 0}));
    anim.SetBool("press", false);
    t.Step();
    // Release goes back to the size set by the caller, not to the 1 from before the press.
    EXPECT_EQ(scale(), Vector3(0.3f, 0.3f, 0));
}

TEST_F(AnimatorTest, DisablingPutsTargetsBackAndEnablingStartsOverWithTheParametersKept) {
    anim.SetTrigger("Trigger");
    t.Step(2);
    ASSERT_NE(scale(), Vector3(1, 1, 1));
    counter.SetActive(false);
    // No frame is stepped before this check, so disabling itself has to put the scale back.
    EXPECT_EQ(scale(), Vector3(1, 1, 1));

    // The value is set while the counter is inactive. Nothing may move yet, but the value has to
    // be kept for later.
    anim.SetBool("show", true);
    t.Step(3);
    EXPECT_EQ(visual.transform().localPosition(), Vector3(0, 0, 0));
    counter.SetActive(true);
    // The bump that was cut off is not resumed: the animator begins in its first state, and the
    // kept value then leads to Shown.
    EXPECT_EQ(anim.currentStateName(), "Idle");
    t.Step(2);
    EXPECT_EQ(anim.currentStateName(), "Shown");
}

TEST_F(AnimatorTest, UnknownParameterNamesAreHarmlessAndSaidOnce) {
    t.Step();
    anim.SetTrigger("Missing");
    anim.SetTrigger("Missing");
    anim.SetBool("Missing", true);
    EXPECT_FALSE(anim.GetBool("Missing"));
    EXPECT_EQ(anim.GetFloat("Missing"), 0.0f);
    anim.SetBool("Trigger", true);  // a trigger is no boolean
    t.Step(3);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_EQ(scale(), Vector3(1, 1, 1));
    // Five calls with the unknown name give one line between them, and the wrong use of the
    // trigger gives the other.
    ASSERT_THAT(t.engineLines(), SizeIs(2));
    EXPECT_THAT(t.engineLines()[0], AllOf(HasSubstr("'Counter'"), HasSubstr("'Missing'")));
    EXPECT_THAT(t.engineLines()[1], AllOf(HasSubstr("'Trigger'"), HasSubstr("SetBool")));
    for (const LogLine& line : t.log().lines())
        EXPECT_EQ(line.level, LogLevel::Info);
}

TEST_F(AnimatorTest, BadDataGivesOneErrorLineEachAndTheRestStillPlays) {
    anim.parameters.push_back({.name = "colour", .type = "Colour"});
    // Index 1 is Bump, the state that plays below, so its good pulse has to work beside the broken
    // motions.
    anim.states[1].motions.push_back({.kind = "Wobble"});
    anim.states[1].motions.push_back({.target = "Nowhere"});
    anim.states[1].motions.push_back({.seconds = 0.1f, .ease = "OutBackk"});
    anim.transitions.push_back({.from = "Idle", .to = "Bmp", .parameter = "Trigger"});
    anim.transitions.push_back({.from = "Idle", .to = "Bump", .when = "Click", .parameter = "Trigger"});
    anim.transitions.push_back({.from = "Idle", .to = "Bump", .when = "Bool", .parameter = "Trigger"});
    anim.SetTrigger("Trigger");
    t.Step(2);

    const auto lines = t.engineLines();
    // This has to stop the test on a wrong count, since the loop below uses the line number as an
    // index into the seven culprits. They are listed in the order of reporting: parameters, then
    // motions, then transitions.
    ASSERT_THAT(lines, SizeIs(7));
    const char* culprits[] = {"'Colour'", "'Wobble'", "'Nowhere'", "'OutBackk'",
                              "'Bmp'",    "'Click'",  "not a Bool"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_THAT(lines[i], AllOf(HasSubstr("Animator on 'Counter'"), HasSubstr(culprits[i])));
    }
    EXPECT_EQ(anim.currentStateName(), "Bump");
    // The same height as with good data, so the faulty entries add nothing to the scale.
    EXPECT_THAT(scale(), Near({1.5f, 1.5f, 1}));
}

TEST_F(AnimatorTest, ACloneAnimatesItsOwnChildren) {
    // The motion finds its target by name, and both trees have a child called Visual. The checks
    // on both show that the clone moves its own child and that setting its value leaves the
    // original alone.
    SceneObject& copy = t->Instantiate(counter);
    Animator& copied = *copy.GetComponent<Animator>();
    copied.SetBool("show", true);
    t.Step(3);
    EXPECT_EQ(copied.currentStateName(), "Shown");
    EXPECT_THAT(copy.transform().Find("Visual")->localPosition(), Near({0, 0.5f, 0}));
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_EQ(visual.transform().localPosition(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace platform::testing
