/*
 * Runs coroutines on a behaviour in a test world that moves one frame at a time, and checks when
 * they resume, nest, wait for one another and stop. StartCoroutine runs a routine at once up to
 * its first wait; from then on t.Step() advances game time and resumes the routines that are due.
 * The routines leave their traces in the fields of Stepper, which the tests read between steps.
 * Routines that were refused or whose owner is gone are judged by the returned handle or by the
 * lines the engine logged.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// A behaviour whose routines write what they do into `steps`.
class Stepper : public ComponentClass<Stepper, Behaviour> {
  public:
    std::vector<std::string> steps;
    // Negative until the wait has ended; game time starts at zero, so no real resume time can be
    // mistaken for it.
    double resumedAt = -1;
    int frames = 0;

    Routine WaitThenMark(float seconds) {
        co_await WaitForSeconds(seconds);
        resumedAt = world().time().time();
    }
    Routine CountFrames() {
        for (;;) {
            co_await WaitForFrame();
            ++frames;
        }
    }
    Routine Inner() {
        steps.push_back("inner begins");
        co_await WaitForFrame();
        steps.push_back("inner ends");
    }
    Routine Outer() {
        steps.push_back("outer begins");
        // The inner routine runs inside the outer one: its first part runs without a frame in
        // between, and when it ends the outer goes on in that same step.
        co_await Inner();
        steps.push_back("outer ends");
    }
    Routine DeactivateSelfThenContinue() {
        steps.push_back("before");
        // Deactivation stops the routine, but code that is already running goes on to its next
        // co_await, so the following line still runs.
        sceneObject().SetActive(false);
        steps.push_back("after, same step");
        co_await WaitForFrame();
        steps.push_back("never");
    }
    Routine WaitFor(RoutineHandle other) {
        // Resumes in the same frame in which the other routine ends, which the recorded frame
        // number shows.
        co_await other;
        steps.push_back("other finished at frame " + std::to_string(world().time().frameCount()));
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    TestWorld t;
    Stepper& s = t.Make<Stepper>("Stepper");
};

struct WaitCase {
    float frameSeconds;
    float wait;
    double expectedDelay;  // game time from the start of the wait to the frame it resumes in
};

class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheFirstFrameWhoseGameTimeHasPassedTheWait) {
    const WaitCase c = GetParam();
    // A world of its own, because the frame length is part of the case.
    TestWorld t(c.frameSeconds);
    auto& s = t.Make<Stepper>("Stepper");
    t.Step();
    const double started = t->time().time();
    s.StartCoroutine(s.WaitThenMark(c.wait));
    // The two-second limit ends the loop when the routine does not resume; resumedAt is then still
    // -1 and the check below fails instead of hanging.
    while (s.resumedAt < 0 && t->time().time() < started + 2.0)
        t.Step();
    EXPECT_NEAR(s.resumedAt - started, c.expectedDelay, 1e-5);
}

// With frames of 0.15 s, a wait of 0.5 s is not over at 0.45 s and ends at 0.6 s. With frames of
// 0.25 s, a wait of 0.3 s misses the first frame and ends at 0.5 s.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{0.1f, 0.5f, 0.5}, WaitCase{0.15f, 0.5f, 0.6},
                                           WaitCase{0.1f, 0.0f, 0.1},  // even no wait resumes next frame
                                           WaitCase{0.25f, 0.3f, 0.5}),
                         [](const auto& p) {
                             return CaseName(p.index, fmt::format("frames of {:g}s, a wait of {:g}s",
                                                                  p.param.frameSeconds, p.param.wait));
                         });

TEST_F(RoutineTest, NestedRoutineRunsAsOneStepOfTheOuter) {
    s.StartCoroutine(s.Outer());
    EXPECT_THAT(s.steps, ElementsAre("outer begins", "inner begins"));
    t.Step();
    EXPECT_THAT(s.steps, ElementsAre("outer begins", "inner begins", "inner ends", "outer ends"));
    EXPECT_EQ(s.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    s.StartCoroutine(s.CountFrames());
    t.Step(3);
    EXPECT_EQ(s.frames, 3);
    s.sceneObject().SetActive(false);
    t.Step(2);
    // Activating the object again does not revive the routine: the count stays at the three frames
    // from before.
    s.sceneObject().SetActive(true);
    t.Step(2);
    EXPECT_EQ(s.frames, 3);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectFinishesItsStepAndStops) {
    s.StartCoroutine(s.DeactivateSelfThenContinue());
    t.Step(3);
    EXPECT_THAT(s.steps, ElementsAre("before", "after, same step"));
    EXPECT_EQ(s.runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppedOrEndedRoutineReadsAsNotRunning) {
    RoutineHandle counting = s.StartCoroutine(s.CountFrames());
    // 0.15 s outlasts the first frame at 0.1 s and ends in the second at 0.2 s, so this routine
    // ends by itself within the three steps.
    RoutineHandle waiting = s.StartCoroutine(s.WaitThenMark(0.15f));
    t.Step();
    EXPECT_TRUE(counting.IsValid());
    s.StopCoroutine(counting);
    EXPECT_FALSE(counting.IsValid());
    t.Step(2);
    EXPECT_EQ(s.frames, 1);
    EXPECT_FALSE(waiting.IsValid());
    EXPECT_GE(s.resumedAt, 0.0);
}

TEST_F(RoutineTest, RoutineCanWaitForAnotherToEnd) {
    t.Step();
    RoutineHandle other =
        s.StartCoroutine(s.WaitThenMark(0.3f));  // started at 0.1 s, ends in frame 4 at 0.4 s
    s.StartCoroutine(s.WaitFor(other));
    // Five steps go past frame 4, so a late resume would show up as a higher frame number.
    t.Step(5);
    EXPECT_THAT(s.steps, ElementsAre("other finished at frame 4"));
}

TEST_F(RoutineTest, DestroyedOwnerNeverResumes) {
    s.StartCoroutine(s.CountFrames());
    t->DestroyImmediate(s);
    t.Step(3);
    // The frame counter belonged to the destroyed component, so the test looks for complaints from
    // the engine instead.
    EXPECT_TRUE(t.engineLines().empty());
}

TEST_F(RoutineTest, InactiveObjectCannotStartARoutine) {
    s.sceneObject().SetActive(false);
    EXPECT_FALSE(s.StartCoroutine(s.CountFrames()).IsValid());
    EXPECT_THAT(t.engineLines(),
                ElementsAre("cannot start a routine on Stepper (Stepper): its object is inactive; "
                            "activate it first"));
}

}  // namespace
}  // namespace platform::testing
