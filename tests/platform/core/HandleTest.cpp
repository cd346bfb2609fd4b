#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RoutineScheduler.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

// Hands out handles to its routines and timed calls.
class Worker : public ComponentClass<Worker, Behaviour> {
  public:
    int* calls = nullptr;
    std::vector<std::string>* steps = nullptr;

    void Call() { ++*calls; }
    Routine Forever() {
        for (;;)
            co_await WaitForFrame();
    }
    Routine AwaitOther(RoutineHandle other) {
        co_await other;
        steps->push_back("other is over");
    }
};

TEST(HandleTest, HandlesToADestroyedObjectItsComponentsAndATakenSlotReadAsNone) {
    TestWorld t;
    SceneObject& hat = t.Create("Hat");
    Ref<SceneObject> object(hat);
    Ref<Transform> transform(hat.transform());
    Ref<Recorder> component(hat.AddComponent<Recorder>());
    Ref<Component> asBase = component;

    t->Destroy(hat);
    EXPECT_TRUE(object && component);  // deferred: still there for the rest of the frame
    t.Step();
    EXPECT_FALSE(object || transform || component || asBase);
    EXPECT_TRUE(object == nullptr && component == asBase);

    // New objects take the freed slots; the old handles still name the dead ones.
    SceneObject& cap = t.Create("Cap");
    cap.AddComponent<Recorder>();
    EXPECT_FALSE(object.IsValid() || component.IsValid());
    EXPECT_NE(Ref<SceneObject>(cap).id(), object.id());
}

TEST(HandleTest, AStoppedOrFinishedRoutineReadsAsNoneAndCanBeAwaitedAndStoppedAgain) {
    TestWorld t;
    std::vector<std::string> steps;
    auto& w = t.Make<Worker>("Worker");
    w.steps = &steps;
    RoutineHandle forever = w.StartCoroutine(w.Forever());
    RoutineHandle waiter = w.StartCoroutine(w.AwaitOther(forever));
    t.Step();
    EXPECT_TRUE(forever.IsValid() && waiter.IsValid());

    w.StopCoroutine(forever);
    EXPECT_FALSE(forever.IsValid());
    w.StopCoroutine(forever);  // harmless
    t.Step();
    EXPECT_FALSE(waiter.IsValid());  // it ended once the other was over
    EXPECT_THAT(steps, ::testing::ElementsAre("other is over"));

    // A routine of a destroyed object goes with it.
    RoutineHandle orphan = w.StartCoroutine(w.Forever());
    t->DestroyImmediate(w.sceneObject());
    EXPECT_FALSE(orphan.IsValid());
    EXPECT_EQ(t->routines().runningCount(), 0u);
}

TEST(HandleTest, ACancelledTimedCallReadsAsNoneAndNeverRuns) {
    TestWorld t;
    int calls = 0;
    auto& w = t.Make<Worker>("Worker");
    w.calls = &calls;
    TimedCallHandle once = w.Invoke(&Worker::Call, 0.15f);
    TimedCallHandle repeating = w.InvokeRepeating(&Worker::Call, 0.1f, 0.1f);
    t.Step();
    w.CancelInvoke(once);
    w.CancelInvoke(once);  // harmless
    EXPECT_FALSE(once.IsValid());
    EXPECT_TRUE(repeating.IsValid());
    EXPECT_TRUE(w.IsInvoking(&Worker::Call));
    t.Step(3);
    EXPECT_EQ(calls, 4);  // the repeating one only, at 0.1 to 0.4 s

    t->DestroyImmediate(w);
    EXPECT_FALSE(repeating.IsValid());
    t.Step();
    EXPECT_EQ(calls, 4);
}

TEST(HandleTest, AHandleThatOutlivesItsWorldReadsAsNoneInTheNextWorld) {
    Ref<SceneObject> survivor;
    {
        TestWorld first;
        survivor = first.Create("Survivor");
        EXPECT_TRUE(survivor.IsValid());
    }
    EXPECT_FALSE(survivor.IsValid());
    TestWorld second;  // takes the same place among the pools, and the same first slots
    second.Create("Newcomer");
    EXPECT_FALSE(survivor.IsValid());
}

#ifndef NDEBUG
TEST(HandleDeathTest, UsingADeadHandleStopsWithTheClassName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TestWorld t;
            Ref<Recorder> gone(t.Make<Recorder>("Gone"));
            t->DestroyImmediate(gone->sceneObject());
            gone->Note("after death");
        },
        "dead handle to Recorder");
}
#endif

}  // namespace
}  // namespace platform::testing
