/*
 * Drives tweens on scene objects through a test world, stepping frames and reading the transform
 * back. A parameterized test runs the plain moves and scales through the same steps, while the
 * others cover the scale punch, the replacing of a running tween and the stopping of an object's
 * tweens. Completions are counted in the fixture, which shows whether a tween ran to its end or
 * was cut short. Time passes only through Step, so the expected values follow from the number of
 * frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "VectorMatchers.h"
#include "platform/anim/ObjectTweener.h"
#include "platform/anim/TweenScheduler.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

// Frames of 0.1 s, as a board of pieces would use them.
class ObjectTweenerTest : public ::testing::Test {
  protected:
    // The members below are references obtained from this world, so it must be declared, and thus
    // built, before them.
    TestWorld t;
    ObjectTweener& tweener = t->GetService<ObjectTweener>();
    SceneObject& piece = t.Create("Piece", {3, 3, 0});
    int completions = 0;

    // The callback holds a pointer to the fixture, so it must not be called after the test has
    // ended.
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

// One row starts a tween with start and looks at the property it changes with read; from must
// match what the fixture's piece has before the tween, because the expected half-way value is
// worked out from it.
struct Move {
    const char* name;
    std::function<Tween(ObjectTweener&, SceneObject&)> start;
    std::function<Vector3(const Transform&)> read;
    Vector3 from;
    Vector3 to;
};

void PrintTo(const Move& m, std::ostream* os) {
    *os << m.name;
}

const Move kMoves[] = {
    {"MoveTo",
     [](ObjectTweener& tw, SceneObject& o) {
         return tw.MoveTo(o, {1, -1, 0}, 0.6f);
     },
     [](const Transform& tr) { return tr.position(); },
     {3, 3, 0},
     {1, -1, 0}},
    {"MoveBy",
     [](ObjectTweener& tw, SceneObject& o) {
         return tw.MoveBy(o, {1, -2, 0}, 0.6f);
     },
     [](const Transform& tr) { return tr.position(); },
     {3, 3, 0},
     {4, 1, 0}},
    {"ScaleTo",
     [](ObjectTweener& tw, SceneObject& o) {
         return tw.ScaleTo(o, {2, 2, 2}, 0.6f);
     },
     [](const Transform& tr) { return tr.localScale(); },
     {1, 1, 1},
     {2, 2, 2}},
};

// Adding the parameter interface to the existing fixture lets TEST_P use its world, piece and
// counter.
class ObjectMoves : public ObjectTweenerTest, public ::testing::WithParamInterface<Move> {};

TEST_P(ObjectMoves, TakeTheDefaultEaseSetWhenTheyStartAndLandExactly) {
    const Move& m = GetParam();
    tweener.SetDefaultEase(Ease::OutBack);
    m.start(tweener, piece).OnComplete(Count());
    // If a running tween looked the default up at each frame, this change would turn it linear and
    // the half-way check would fail.
    tweener.SetDefaultEase(Ease::Linear);  // for tweens started from now on

    // Three frames are 0.3 s of 0.6 s. For MoveTo, x is then 3 + (1 - 3) * 1.0876975 = 0.824605,
    // already past the target of 1, where a linear ease would be at 2.
    t.Step(3);
    EXPECT_THAT(m.read(piece.transform()),
                Near(m.from + (m.to - m.from) * 1.0876975f));  // OutBack at half time
    t.Step(3);
    // This is exact equality on purpose: the last frame must write the target itself and not a
    // value computed close to it.
    EXPECT_EQ(m.read(piece.transform()), m.to);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObjectMoves, ::testing::ValuesIn(kMoves),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ObjectTweenerTest, PunchScaleOvershootsSpringsBackAndEndsOnItsStart) {
    // A start other than (1, 1, 1) tells a return to the start apart from a reset to unit scale.
    piece.transform().SetLocalScale({2, 2, 1});
    tweener.PunchScale(piece, {0.5f, 0.5f, 0.5f}, 0.8f).OnComplete(Count());
    float largest = 2.0f;
    float smallest = 2.0f;
    // The punch takes eight frames. Seven are stepped here to record the extremes while it still
    // runs, and the last is stepped alone below, so that completion can be pinned to that very
    // frame.
    for (int frame = 0; frame < 7; ++frame) {
        t.Step();
        largest = std::max(largest, piece.transform().localScale().x);
        smallest = std::min(smallest, piece.transform().localScale().x);
    }
    // The x scale starts at 2 with a punch of 0.5, so it has to pass more than half of the punch
    // upwards and then dip below its start.
    EXPECT_GT(largest, 2.3f);
    EXPECT_LT(smallest, 1.9f);
    EXPECT_EQ(completions, 0);
    t.Step();
    EXPECT_EQ(piece.transform().localScale(), Vector3(2, 2, 1));
    EXPECT_EQ(completions, 1);
}

TEST_F(ObjectTweenerTest, APunchCutShortByAnotherStillEndsWhereTheFirstStarted) {
    tweener.PunchScale(piece, {0.5f, 0.5f, 0.5f}, 0.8f).OnComplete(Count());
    t.Step();
    // The second punch must begin while the scale is off its start; otherwise the test would pass
    // even if the new punch took the current scale as its base.
    ASSERT_NE(piece.transform().localScale(), Vector3::one());
    tweener.PunchScale(piece, {0.5f, 0.5f, 0.5f}, 0.8f);
    t.Step(8);
    EXPECT_EQ(piece.transform().localScale(), Vector3::one());
    // Only the first punch has a counter, and being cut short it must not report completion.
    EXPECT_EQ(completions, 0);
}

TEST_F(ObjectTweenerTest, ANewMoveReplacesTheRunningMoveAndLeavesTheScale) {
    tweener.SetDefaultEase(Ease::Linear);
    tweener.MoveTo(piece, {9, 9, 0}, 0.6f).OnComplete(Count());
    tweener.ScaleTo(piece, {2, 2, 2}, 0.6f).OnComplete(Count());
    t.Step(3);
    bool back = false;
    // The first move is half way, at (6, 6, 0), when this one sends the piece back. Its 0.3 s end
    // on the same frame as the scale's 0.6 s, so the next three steps finish both.
    tweener.MoveTo(piece, {3, 3, 0}, 0.3f).OnComplete([&] { back = true; });
    t.Step(3);
    EXPECT_TRUE(back);
    EXPECT_EQ(piece.transform().position(), Vector3(3, 3, 0));
    EXPECT_EQ(piece.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completions, 1);  // the scale only
}

TEST_F(ObjectTweenerTest, StopEndsEveryTweenOfTheObjectWithoutCompletingThem) {
    SceneObject& other = t.Create("Other");
    tweener.MoveTo(piece, {9, 9, 0}, 0.6f).OnComplete(Count());
    tweener.ScaleTo(piece, {0, 0, 0}, 0.6f).OnComplete(Count());
    // This tween is started on the scheduler directly, not through the tweener, and Stop must
    // still find it: it is the third in the count below.
    t->GetService<TweenScheduler>().MoveLocal(piece.transform(), {0, 0, 0}, 0.6f).OnComplete(Count());
    Tween untouched = tweener.MoveTo(other, {1, 1, 0}, 0.6f);
    t.Step(2);
    const Vector3 where = piece.transform().position();

    EXPECT_EQ(tweener.Stop(piece), 3);
    // Six more frames go past the end of the stopped tweens, so a survivor would have moved the
    // piece or raised the counter. The other object needs just four of them to arrive.
    t.Step(6);
    EXPECT_EQ(piece.transform().position(), where);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.transform().position(), Vector3(1, 1, 0));
    EXPECT_FALSE(untouched.IsRunning());
}

}  // namespace
}  // namespace platform::testing
