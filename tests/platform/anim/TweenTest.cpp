/*
 * Drives the tween scheduler frame by frame in a test world and checks where transforms are part
 * way and at the end. A parameterized test covers moves and scales with different eases; the rest
 * cover killing, destroyed targets, callbacks that change the set of tweens, and delays. The item
 * is the child of a scaled cell, so a mix-up of world and local space changes the numbers. Handles
 * returned at the start are kept to ask later whether a tween still runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "VectorMatchers.h"
#include "platform/anim/TweenScheduler.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

// Frames of 0.1 s; every tween here lasts 0.6 s, so it is half way after three frames.
class TweenTest : public ::testing::Test {
  protected:
    // It is declared first because the scheduler and both objects are references taken from it
    // during construction.
    TestWorld t;
    TweenScheduler& tweens = t->GetService<TweenScheduler>();
    // A panel cell away from the origin and scaled, so that world and local values differ.
    SceneObject& cell = t.Create("Cell", {2, 1, 0});
    // The item sits exactly on the cell's origin, so its local position is (0, 0, 0), and scaling
    // the cell later in SetUp does not shift it.
    SceneObject& item = t.Create("Item", {2, 1, 0}, &cell.transform());
    int completions = 0;

    // With this scale one local unit in x or y is two world units: local (1, 0, 0) is world (4, 1,
    // 0).
    void SetUp() override { cell.transform().SetLocalScale({2, 2, 1}); }
    std::function<void()> Count() {
        return [this] { ++completions; };
    }
};

// The start function sets off the tween, read picks the property and space it should change, and
// from is the item's value in that same space before the start.
struct Flight {
    const char* name;
    std::function<Tween(TweenScheduler&, Transform&)> start;
    std::function<Vector3(const Transform&)> read;
    Vector3 from;
    Vector3 to;
    float halfWay;  // the eased fraction at half time
};

// Each halfWay is the ease's value at t = 0.5: Linear 0.5, InQuad 0.25, OutExpo 0.96875. The local
// move sets no ease and expects 0.75, which is what OutQuad gives. The world move is thus at (3.5,
// -1, 0) after three frames.
const Flight kFlights[] = {
    {"MoveToAWorldPosition",
     [](TweenScheduler& s, Transform& tr) {
         return s.Move(tr, {5, -3, 0}, 0.6f).SetEase(Ease::Linear);
     },
     [](const Transform& tr) { return tr.position(); },
     {2, 1, 0},
     {5, -3, 0},
     0.5f},
    {"MoveToALocalPositionWithTheDefaultEase",
     [](TweenScheduler& s, Transform& tr) {
         return s.MoveLocal(tr, {1, 2, 0}, 0.6f);
     },
     [](const Transform& tr) { return tr.localPosition(); },
     {0, 0, 0},
     {1, 2, 0},
     0.75f},
    {"ScaleToAVector",
     [](TweenScheduler& s, Transform& tr) {
         return s.Scale(tr, Vector3{3, 0.5f, 1}, 0.6f).SetEase(Ease::InQuad);
     },
     [](const Transform& tr) { return tr.localScale(); },
     {1, 1, 1},
     {3, 0.5f, 1},
     0.25f},
    {"ScaleUniformly",
     [](TweenScheduler& s, Transform& tr) { return s.Scale(tr, 0.0f, 0.6f).SetEase(Ease::OutExpo); },
     [](const Transform& tr) { return tr.localScale(); },
     {1, 1, 1},
     {0, 0, 0},
     0.96875f},
};

void PrintTo(const Flight& f, std::ostream* os) {
    *os << f.name;
}

class TweenFlights : public TweenTest, public ::testing::WithParamInterface<Flight> {};

TEST_P(TweenFlights, EaseOnTheWayAndLandExactlyOnTheEndWhenTheTimeIsUp) {
    const Flight& f = GetParam();
    Tween tween = f.start(tweens, item.transform()).OnComplete(Count());

    t.Step(3);
    EXPECT_THAT(f.read(item.transform()), Near(f.from + (f.to - f.from) * f.halfWay));
    EXPECT_TRUE(tween.IsRunning());
    EXPECT_EQ(completions, 0);

    t.Step(3);
    // The end must be hit exactly, without tolerance, on the same frame in which the completion
    // fires and the handle goes dead.
    EXPECT_EQ(f.read(item.transform()), f.to);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_FALSE(tweens.IsTweening(item.transform()));

    // Stepping on shows that a finished tween neither writes to the transform nor completes a
    // second time.
    t.Step(2);
    EXPECT_EQ(f.read(item.transform()), f.to);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenFlights, ::testing::ValuesIn(kFlights),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, AKilledFlightNeverCompletesAndTheItemFliesBackFromWhereItIs) {
    SceneObject& other = t.Create("Other");
    tweens.Move(item.transform(), {6, 1, 0}, 0.6f).SetEase(Ease::Linear).OnComplete(Count());
    tweens.Scale(item.transform(), 3.0f, 0.6f).OnComplete(Count());
    tweens.Scale(other.transform(), 2.0f, 0.6f).OnComplete(Count());
    t.Step(3);
    // Half of the way from x = 2 to x = 6. The way back is measured from this point, hence the
    // ASSERT.
    ASSERT_THAT(item.transform().position(), Near({4, 1, 0}));

    // The count covers the item's move and scale; the other object's scale must not be touched.
    EXPECT_EQ(tweens.Kill(item.transform()), 2);
    bool back = false;
    tweens.MoveLocal(item.transform(), {0, 0, 0}, 0.6f).SetEase(Ease::Linear).OnComplete([&] {
        back = true;
    });
    t.Step();
    // Local (0, 0, 0) is world (2, 1, 0), so the way back is two world units over six frames, and
    // the first linear frame covers 2/6 of a unit.
    EXPECT_THAT(item.transform().position(), Near({4 - 2.0f / 6, 1, 0}));

    t.Step(5);
    EXPECT_TRUE(back);
    EXPECT_EQ(item.transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(completions, 1);  // only the other object's scale
    EXPECT_EQ(other.transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, KillingWithCompleteLandsAndCompletesAtOnce) {
    Tween move = tweens.Move(item.transform(), {6, 1, 0}, 0.6f).OnComplete(Count());
    Tween scale = tweens.Scale(item.transform(), 3.0f, 0.6f).OnComplete(Count());
    t.Step(2);
    // Passing true makes the tween jump to its end and fire its callback inside the call, so the
    // checks that follow need no step.
    move.Kill(true);
    EXPECT_EQ(item.transform().position(), Vector3(6, 1, 0));
    EXPECT_EQ(completions, 1);
    // The move has already ended, so the scale is the one tween left to count.
    EXPECT_EQ(tweens.Kill(item.transform(), true), 1);
    EXPECT_EQ(item.transform().localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(scale.IsRunning());
    // These frames outlast the original 0.6 s; a tween still held by the scheduler would complete
    // again here.
    t.Step(6);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, TweensOfADestroyedTransformOrLinkedOwnerAreDroppedSilently) {
    SceneObject& owner = t.Create("Owner");
    Tween gone = tweens.Move(item.transform(), {6, 1, 0}, 0.6f).OnComplete(Count());
    // The tween changes the cell, which lives on, but is tied to another object: the owner's end
    // alone must drop it.
    Tween linked = tweens.Scale(cell.transform(), 3.0f, 0.6f).LinkTo(owner).OnComplete(Count());
    t.Step(2);
    // The two ways of destroying are both used while the tweens are under way, one for a target
    // and one for a linked owner.
    t->Destroy(item);
    t->DestroyImmediate(owner);
    t.Step(8);
    EXPECT_FALSE(gone.IsRunning());
    EXPECT_FALSE(linked.IsRunning());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.runningCount(), 0u);
    // Dropping is silent in the log too, not just in the callbacks.
    EXPECT_TRUE(t.engineLines().empty());
    gone.SetEase(Ease::Linear).OnComplete(Count()).Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, CompletionsMayStartAndKillTweensAndNewOnesStartNextFrame) {
    SceneObject& other = t.Create("Other");
    Tween doomed = tweens.Scale(other.transform(), 5.0f, 0.6f).OnComplete(Count());
    // The callback below holds this list and the doomed handle by reference, so both must live
    // until the last step.
    std::vector<Tween> started;
    tweens.MoveLocal(item.transform(), {1, 0, 0}, 0.3f).OnComplete([&] {
        // This kills another tween from within the scheduler's own update, and since it asks for
        // no completion the counter stays as it is.
        doomed.Kill();
        // Enough new tweens that the scheduler's storage has to grow during its pass.
        for (int i = 0; i < 100; ++i)
            started.push_back(tweens.MoveLocal(item.transform(), {1, 3, 0}, 0.3f));
        // The handle of the last tween must still work after the storage has grown. It is the only
        // one made linear and counted.
        started.back().SetEase(Ease::Linear).OnComplete(Count());
    });
    t.Step(3);
    EXPECT_EQ(item.transform().localPosition(), Vector3(1, 0, 0));  // the new ones have not moved yet
    EXPECT_FALSE(doomed.IsRunning());
    t.Step();
    // The last started tween decides the result: one of its three linear frames gives y = 3 / 3 =
    // 1, whereas the default ease would already be further along.
    EXPECT_THAT(item.transform().localPosition(), Near({1, 1, 0}));
    t.Step(2);
    EXPECT_EQ(item.transform().localPosition(), Vector3(1, 3, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTransformIsWhenTheDelayEnds) {
    Tween tween = tweens.MoveLocal(item.transform(), {1, 0, 0}, 0.2f).SetEase(Ease::Linear).SetDelay(0.2f);
    t.Step();
    EXPECT_EQ(item.transform().localPosition(), Vector3(0, 0, 0));
    // The delay ends after frame 2 and the tween then runs from x = -1 to 1 in two frames: x = 0
    // after frame 3 and 1 after frame 4. Had the start been taken when the tween was made, frame 3
    // would show 0.5.
    item.transform().SetLocalPosition({-1, 0, 0});
    t.Step(2);
    EXPECT_THAT(item.transform().localPosition(), Near({0, 0, 0}));
    t.Step();
    EXPECT_EQ(item.transform().localPosition(), Vector3(1, 0, 0));
    EXPECT_FALSE(tween.IsRunning());
}

}  // namespace
}  // namespace platform::testing
