#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Writes every callback of the frame into a journal: hooks, routines, timed calls, pointer.
class FrameProbe : public ComponentClass<FrameProbe, Behaviour> {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<SceneObject> victim;

    void OnStart() override {
        journal->push_back("Start");
        StartCoroutine(EveryFrame());
        StartCoroutine(EveryEndOfFrame());
        InvokeRepeating(&FrameProbe::Tick, 0.0f, 0.0f);
    }
    void Update() override {
        journal->push_back("Update");
        if (world().time().frameCount() == 2 && victim) world().Destroy(*victim);
    }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnMouseDown() override { journal->push_back("OnMouseDown"); }
    void OnMouseDrag() override { journal->push_back("OnMouseDrag"); }

  private:
    void Tick() { journal->push_back("Invoke"); }
    Routine EveryFrame() {
        for (;;) {
            co_await WaitForFrame();
            journal->push_back("Routine.frame");
        }
    }
    Routine EveryEndOfFrame() {
        for (;;) {
            co_await WaitForEndOfFrame();
            journal->push_back("Routine.endOfFrame");
        }
    }
};

TEST(FrameOrderTest, TwoFramesRunEveryStepInItsPlace) {
    std::vector<std::string> journal;
    TestWorld t;
    for (auto phase : {FramePhase::BeginFrame, FramePhase::ReadInput, FramePhase::Physics, FramePhase::Ui,
                       FramePhase::Tweens, FramePhase::Draw, FramePhase::Persist}) {
        static const char* names[] = {"BeginFrame", "ReadInput", "Physics", "Ui",
                                      "Tweens",     "Draw",      "Persist"};
        const std::string name = names[static_cast<int>(phase)];
        t->AddPhaseHook(phase, [&journal, name] { journal.push_back(name); });
    }

    SceneObject& probeObject = t.Create("Probe");
    probeObject.SetActive(false);
    auto& probe = probeObject.AddComponent<FrameProbe>();
    probe.journal = &journal;
    SceneObject& victimObject = t.Create("Victim");
    victimObject.SetActive(false);
    auto& victim = victimObject.AddComponent<Recorder>();
    victim.journal = &journal;
    victim.label = "Victim";
    probe.victim = victimObject;
    t->pointerEvents().SetPicker([&](Vector2) { return &probeObject; });
    victimObject.SetActive(true);
    probeObject.SetActive(true);
    journal.clear();

    t.PointerDownAt({0, 0});
    t.Step(2);

    EXPECT_THAT(journal,
                ElementsAre(
                    // frame 1
                    "BeginFrame", "ReadInput", "Victim.Start", "Start", "Physics", "Ui", "OnMouseDown",
                    "Victim.Update", "Update", "Invoke", "Tweens", "Victim.LateUpdate", "LateUpdate", "Draw",
                    "Routine.endOfFrame", "Persist",
                    // frame 2
                    "BeginFrame", "ReadInput", "Physics", "Ui", "OnMouseDrag", "Victim.Update", "Update",
                    "Routine.frame", "Invoke", "Tweens", "Victim.LateUpdate", "LateUpdate", "Draw",
                    "Routine.endOfFrame", "Victim.OnDisable", "Victim.OnDestroy", "Persist"));
}

}  // namespace
}  // namespace platform::testing
