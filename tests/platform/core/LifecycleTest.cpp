/*
 * Checks which lifecycle callbacks a behaviour gets, in what order, and when. Recorders write each
 * callback to one journal while the tests switch objects and behaviours on and off, destroy them
 * and step the world. Activation sends its callbacks at once, while starts and ticks come with the
 * next step. Several tests clear the journal after the setup, so the expected lists hold just the
 * part under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public ::testing::Test {
  protected:
    // On an active object the recorder has already woken when the journal is set, so its Awake and
    // OnEnable are not written. Tests that want to see them add to an inactive object and activate
    // it afterwards.
    Recorder& Add(SceneObject& o, const std::string& label) {
        auto& r = o.AddComponent<Recorder>();
        r.journal = &journal;
        r.label = label;
        return r;
    }

    std::vector<std::string> journal;  // outlives the world, whose teardown still writes to it
    TestWorld t;
};

TEST_F(LifecycleTest, ClonedTreeWakesWholeBeforeEnablingAndStartsBeforeItsFirstTick) {
    // Build the tree inactive so that the recorders have their journal before they wake.
    SceneObject& root = t.Create("Root");
    root.SetActive(false);
    SceneObject& child = t.Create("Child", {}, &root.transform());
    Add(root, "root");
    Add(child, "child");
    journal.clear();

    root.SetActive(true);
    t.Step();

    EXPECT_THAT(journal, ElementsAre("root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable",
                                     "root.Start", "child.Start", "root.Update", "child.Update",
                                     "root.LateUpdate", "child.LateUpdate"));
}

TEST_F(LifecycleTest, ActiveFlagSendsEnableAndDisableButWakesOnlyOnce) {
    SceneObject& o = t.Create("Thing");
    Add(o, "r");
    t.Step();
    journal.clear();

    o.SetActive(false);
    t.Step();
    o.SetActive(true);
    t.Step();

    // The step taken while inactive adds nothing, and coming back brings neither a second Awake
    // nor a second Start.
    EXPECT_THAT(journal, ElementsAre("r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"));
    EXPECT_FALSE(o.activeSelf() && !o.activeInHierarchy());
}

TEST_F(LifecycleTest, InactiveParentHidesChildAndDisabledBehaviourGetsNoTicks) {
    SceneObject& parent = t.Create("Parent");
    SceneObject& child = t.Create("Child", {}, &parent.transform());
    auto& r = Add(child, "c");
    t.Step();

    parent.SetActive(false);
    // The child keeps its own flag; it is the parent that makes it inactive in the hierarchy.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    journal.clear();
    t.Step(2);
    EXPECT_THAT(journal, IsEmpty());

    parent.SetActive(true);
    r.SetEnabled(false);
    // Drops the callbacks that the two switches above sent, so that just the ticks are judged.
    journal.clear();
    t.Step(2);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnFirstActivation) {
    SceneObject& o = t.Create("Late");
    o.SetActive(false);
    Add(o, "late");
    t.Step(3);
    EXPECT_THAT(journal, IsEmpty());

    o.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("late.Awake", "late.OnEnable"));
}

TEST_F(LifecycleTest, BehaviourDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    SceneObject& o = t.Create("Thing");
    o.SetActive(false);
    auto& r = Add(o, "r");
    // Disabled before the object is activated: it still wakes then, but OnEnable and Start wait
    // until it is enabled.
    r.SetEnabled(false);
    o.SetActive(true);
    t.Step();
    r.SetEnabled(true);
    t.Step();
    EXPECT_THAT(journal, ElementsAre("r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, DestroySendsDisableThenDestroyAtTheEndOfTheFrame) {
    SceneObject& o = t.Create("Doomed");
    Add(o, "d");
    t.Step();
    journal.clear();

    Ref<SceneObject> handle(o);
    // Asked for before the frame, yet the object still gets its full round of ticks in the step
    // below.
    t->Destroy(o);
    EXPECT_TRUE(handle.IsValid());  // still there until the frame ends
    t.Step();

    EXPECT_THAT(journal, ElementsAre("d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"));
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(t->FindObject("Doomed"), nullptr);
}

// Switches another behaviour off and on again from its own frame tick, or only on.
class Toggler : public ComponentClass<Toggler, Behaviour> {
  public:
    Behaviour* other = nullptr;
    bool onlyOn = false;
    void Update() override {
        if (!onlyOn) other->SetEnabled(false);
        other->SetEnabled(true);
    }
};

TEST_F(LifecycleTest, SwitchingABehaviourOnDuringTheTicksNeverGivesItASecondTickThatFrame) {
    // Switched off and on by a later behaviour every frame: it keeps its one tick a frame.
    auto& flicker = Add(t.Create("Flicker"), "f");
    // Made after the flicker, so it ticks later in the frame, when the flicker has had its update.
    t.Make<Toggler>("Toggler").other = &flicker;
    // Switched on again by an earlier behaviour after a frame off: it ticks from the next frame.
    auto& sleeper = t.Make<Toggler>("Waker");
    sleeper.onlyOn = true;
    auto& late = Add(t.Create("Late"), "l");
    sleeper.other = &late;
    t.Step();
    // The waker switches it on again in the first of the two frames below.
    late.SetEnabled(false);
    journal.clear();
    t.Step(2);
    // In the first frame "l" is enabled during the updates, so it misses Update but still gets
    // LateUpdate. In the second it is already on, so no OnEnable comes and it ticks normally.
    EXPECT_THAT(journal, ElementsAre("f.Update", "f.OnDisable", "f.OnEnable", "l.OnEnable", "f.LateUpdate",
                                     "l.LateUpdate", "f.Update", "f.OnDisable", "f.OnEnable", "l.Update",
                                     "f.LateUpdate", "l.LateUpdate"));
}

}  // namespace
}  // namespace platform::testing
