/*
 * Checks what stays and what goes when objects and components are destroyed at once, at the end of
 * the frame or after a delay in game time. Small behaviours destroy things from inside their own
 * ticks and leave traces in counters or journals owned by the test, so the results can be read
 * after the behaviours are gone. Each test builds its objects first and then, where destruction is
 * deferred, advances the world with Step, at 0.1 s a frame. Handles and name lookups tell whether
 * an object still counts as existing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Destroys things from inside its own frame tick.
class Wrecker : public ComponentClass<Wrecker, Behaviour> {
  public:
    enum class Mode { Self, NeighbourNow, OwnComponent };
    Mode mode = Mode::Self;
    Ref<SceneObject> neighbour;
    // Points at the fixture's counter for this name, so the count survives the behaviour.
    int* updates = nullptr;

    void Update() override {
        // Counted first, because the switch may destroy this behaviour; nothing after that reads a
        // member.
        ++*updates;
        switch (mode) {
            case Mode::Self:
                world().Destroy(sceneObject());
                break;
            case Mode::NeighbourNow:
                // The handle reads as none once the neighbour is destroyed, so the hitter's second
                // and third ticks skip the call. The victim has no neighbour and would merely
                // count.
                if (neighbour) world().DestroyImmediate(*neighbour);
                break;
            case Mode::OwnComponent:
                world().DestroyImmediate(*this);
                break;
        }
    }
};

class DestroyTest : public ::testing::Test {
  protected:
    Wrecker& MakeWrecker(const std::string& name, Wrecker::Mode mode) {
        auto& w = t.Make<Wrecker>(name);
        w.mode = mode;
        // A std::map leaves its elements in place when names are added, so this pointer stays good
        // while later wreckers are made.
        w.updates = &updates[name];
        return w;
    }
    // Declared before the world and so destroyed after it: the counters outlive the behaviours
    // that point at them.
    std::map<std::string, int> updates;
    TestWorld t;
};

TEST_F(DestroyTest, DestroyingDuringTheFrameTicksIsSafe) {
    MakeWrecker("SelfDestroyer", Wrecker::Mode::Self);
    auto& hitter = MakeWrecker("Hitter", Wrecker::Mode::NeighbourNow);
    auto& victim = MakeWrecker("Victim", Wrecker::Mode::NeighbourNow);  // ticks after the hitter
    hitter.neighbour = victim.sceneObject();
    auto& remover = MakeWrecker("ComponentRemover", Wrecker::Mode::OwnComponent);
    // Refers to the object, not the component, to show that removing the component leaves its
    // owner alive.
    Ref<SceneObject> removerObject(remover.sceneObject());

    t.Step(3);

    EXPECT_EQ(updates["SelfDestroyer"], 1);
    EXPECT_EQ(updates["Hitter"], 3);
    EXPECT_EQ(updates["Victim"], 0);  // destroyed at once, before its turn
    EXPECT_EQ(updates["ComponentRemover"], 1);
    EXPECT_TRUE(removerObject.IsValid());
    EXPECT_EQ(removerObject->GetComponent<Wrecker>(), nullptr);
    EXPECT_EQ(t->FindObject("SelfDestroyer"), nullptr);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForItsGameTime) {
    SceneObject& o = t.Create("Timed");
    Ref<SceneObject> handle(o);
    // Due at 0.25 s, between two frames: the one at 0.2 is too early, so the one at 0.3 carries it
    // out.
    t->Destroy(o, 0.25f);  // asked at 0 s
    t.Step(2);             // 0.1, 0.2
    EXPECT_TRUE(handle.IsValid());
    t.Step();  // 0.3
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(DestroyTest, DestroyingAParentTakesItsChildrenAndTwiceIsHarmless) {
    SceneObject& parent = t.Create("Parent");
    SceneObject& child = t.Create("Child", {}, &parent.transform());
    Ref<Transform> childTransform(child.transform());
    Ref<Behaviour> childBehaviour(child.AddComponent<Recorder>());
    t->Destroy(parent);
    t->Destroy(parent);
    // The child already goes with its parent, so this is one more request for something that is on
    // its way out.
    t->Destroy(child);
    t.Step();
    EXPECT_FALSE(childTransform.IsValid());
    EXPECT_FALSE(childBehaviour.IsValid());
    EXPECT_EQ(t->activeScene().objectCount(), 1u);  // the camera
}

TEST_F(DestroyTest, ImmediateDestroyReadsAsNoneAtOnce) {
    SceneObject& o = t.Create("Gone");
    Ref<Recorder> r(o.AddComponent<Recorder>());
    Ref<Behaviour> asBase = r;
    t->DestroyImmediate(o);
    EXPECT_FALSE(r);
    EXPECT_TRUE(asBase == nullptr);
    EXPECT_EQ(t->FindObject("Gone", true), nullptr);
}

// Notes when its memory goes, which is later than its OnDestroy.
class MemoryWitness : public ComponentClass<MemoryWitness, Behaviour> {
  public:
    std::vector<std::string>* journal = nullptr;
    ~MemoryWitness() override {
        if (journal != nullptr) journal->push_back("freed");
    }
    void OnDestroy() override { journal->push_back("OnDestroy"); }
};

// Destroys its neighbour at once from its frame tick, then reads the neighbour's name through the
// pointer it took before: still there until the end of the frame.
class PointerKeeper : public ComponentClass<PointerKeeper, Behaviour> {
  public:
    SceneObject* neighbour = nullptr;
    std::vector<std::string>* journal = nullptr;
    void Update() override {
        if (neighbour == nullptr) return;
        world().DestroyImmediate(*neighbour);
        journal->push_back("still named " + neighbour->name());
        // Cleared so that later ticks return early and don't follow the pointer after the memory
        // is freed at the end of this frame.
        neighbour = nullptr;
    }
};

TEST_F(DestroyTest, DestroyedObjectsKeepTheirMemoryUntilTheEndOfTheFrame) {
    std::vector<std::string> journal;
    SceneObject& doomed = t.Create("Doomed");
    doomed.AddComponent<MemoryWitness>().journal = &journal;
    auto& keeper = t.Make<PointerKeeper>("Keeper");
    keeper.journal = &journal;
    auto& probe = t.Make<Recorder>("Probe");  // ticks after the keeper, in the same frame
    probe.journal = &journal;
    probe.label = "Probe";
    t.Step();  // starts
    // Drops the entries of the first frame, so the journal below covers exactly one.
    journal.clear();
    keeper.neighbour = &doomed;
    t.Step();
    EXPECT_THAT(journal,
                ElementsAre("OnDestroy", "still named Doomed", "Probe.Update", "Probe.LateUpdate", "freed"));
    probe.journal = nullptr;  // the journal goes before the world
}

TEST_F(DestroyTest, TransformCannotBeDestroyedAlone) {
    SceneObject& o = t.Create("Kept");
    // Refused with a line in the engine log, which names the object; the object stays alive.
    t->DestroyImmediate(o.transform());
    EXPECT_TRUE(o.IsAlive());
    EXPECT_THAT(t.engineLines(),
                ElementsAre("cannot destroy the transform of Kept; destroy the object instead"));
}

}  // namespace
}  // namespace platform::testing
