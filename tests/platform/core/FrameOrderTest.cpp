/*
 * Pins down the order of the steps within a frame. One test replaces each module's step with a
 * probe that writes the step's name, so the journal shows the whole frame with component
 * callbacks, routines and timed calls in between. The other leaves the real modules in place and
 * gives physics, UI, tweens and rendering one small job each, to show that the work happens in the
 * step where it belongs. Both share a component that writes its callbacks to a journal, which must
 * be set before the first frame because starting already writes to it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/TweenScheduler.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/DrawSource.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Writes every callback of the frame into a journal: ticks, routines, timed calls, pointer, contacts.
class FrameProbe : public ComponentClass<FrameProbe, Behaviour> {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<SceneObject> victim;
    // Off in the test with real modules, whose journal then holds no routine or timed-call
    // entries.
    bool withRoutines = true;

    void OnStart() override {
        journal->push_back("Start");
        if (!withRoutines) return;
        StartCoroutine(EveryFrame());
        StartCoroutine(EveryEndOfFrame());
        // With no delay and no interval the call comes once a frame, beginning in the frame of the
        // start.
        InvokeRepeating(&FrameProbe::Tick, 0.0f, 0.0f);
    }
    void Update() override {
        journal->push_back("Update");
        // Deferred, so the victim still gets its late tick in frame 2 and is disabled and
        // destroyed after the end-of-frame routines.
        if (world().time().frameCount() == 2 && victim) world().Destroy(*victim);
    }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    void OnMouseDown() override { journal->push_back("OnMouseDown"); }
    void OnMouseDrag() override { journal->push_back("OnMouseDrag"); }
    void OnTriggerEnter2D(const Contact2D&) override { journal->push_back("OnTriggerEnter2D"); }

  private:
    void Tick() { journal->push_back("Invoke"); }
    // Begun during the start in frame 1, it waits for the next frame, so its first entry appears
    // in frame 2, between the updates and the timed call.
    Routine EveryFrame() {
        for (;;) {
            co_await WaitForFrame();
            journal->push_back("Routine.frame");
        }
    }
    // Its wait ends within the same frame, after drawing, so it already writes in frame 1.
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
    // Every module step is taken over by a probe that writes its name.
    std::vector<HookBinding> probes;
    t->frameSteps().ForEach([&](Hook& step) {
        // The name is captured by value for later calls, and the bindings are kept in the vector
        // until the test ends.
        probes.push_back(step.Fill([&journal, name = step.name()] { journal.push_back(name); }));
    });

    SceneObject& probeObject = t.Create("Probe");
    // Held inactive until the journal and the victim are set, so that no callback finds them
    // missing.
    probeObject.SetActive(false);
    auto& probe = probeObject.AddComponent<FrameProbe>();
    probe.journal = &journal;
    SceneObject& victimObject = t.Create("Victim");
    victimObject.SetActive(false);
    auto& victim = victimObject.AddComponent<Recorder>();
    victim.journal = &journal;
    victim.label = "Victim";
    probe.victim = victimObject;
    // Picks the probe wherever the pointer is, so the mouse callbacks need no collider or camera.
    t->pointerEvents().SetPicker([&](Vector2) { return &probeObject; });
    // The victim was created second but is activated first, and its callbacks come before the
    // probe's in both frames.
    victimObject.SetActive(true);
    probeObject.SetActive(true);
    // Removes what the victim wrote on waking, so the journal begins with frame 1.
    journal.clear();

    // Not released in this test: frame 1 sees the press and frame 2, with the button still held, a
    // drag.
    t.PointerDownAt({0, 0});
    t.Step(2);

    EXPECT_THAT(
        journal,
        ElementsAre(
            // frame 1
            "switchScene", "retireSounds", "deliverCallbacks", "advanceAds", "pollWindow", "playInputScript",
            "Victim.Start", "Start", "simulatePhysics", "uiEvents", "OnMouseDown", "Victim.Update", "Update",
            "Invoke", "advanceTweens", "advanceAnimators", "advanceParticles", "Victim.LateUpdate",
            "LateUpdate", "draw", "Routine.endOfFrame", "savePreferences",
            // frame 2
            "switchScene", "retireSounds", "deliverCallbacks", "advanceAds", "pollWindow", "playInputScript",
            "simulatePhysics", "uiEvents", "OnMouseDrag", "Victim.Update", "Update", "Routine.frame",
            "Invoke", "advanceTweens", "advanceAnimators", "advanceParticles", "Victim.LateUpdate",
            "LateUpdate", "draw", "Routine.endOfFrame", "Victim.OnDisable", "Victim.OnDestroy",
            "savePreferences"));
}

// Hands its items to the render service and notes when the picture asks for them.
class DrawProbe final : public DrawSource {
  public:
    explicit DrawProbe(std::vector<std::string>& journal) : journal_(journal) {}
    // Adds no items; being asked is all the test needs to know.
    void CollectDrawItems(std::vector<Item>&) override { journal_.push_back("draw"); }

  private:
    std::vector<std::string>& journal_;
};

TEST(FrameOrderTest, EachModuleDoesItsWorkInItsOwnStep) {
    std::vector<std::string> journal;
    TestWorld t;
    // A trigger overlapping a body: the physics step reports it.
    SceneObject& probeObject = t.Create("Probe", {3, 0});
    // Placed at the same point as the body below, so the two overlap from the first physics step.
    probeObject.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    auto& probe = probeObject.AddComponent<FrameProbe>();
    probe.journal = &journal;
    probe.withRoutines = false;
    SceneObject& body = t.Create("Body", {3, 0});
    body.AddComponent<BoxCollider2D>();
    // Without gravity the body stays inside the trigger, and the entry is reported once.
    body.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    // A button on a screen overlay: the UI step clicks it on release.
    SceneObject& canvas = t.Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<GraphicRaycaster>();
    canvas.AddComponent<Canvas>();
    SceneObject& button = t.Create("Button", {}, &canvas.transform());
    button.AddComponent<RectTransform>().sizeDelta = {200, 100};
    button.AddComponent<UiImage>();
    // Holding the token keeps the handler subscribed until the test ends.
    auto click = button.AddComponent<UiButton>().onClick.Subscribe([&] { journal.push_back("click"); });
    // A tween of no length: it completes in the first tween step.
    t->GetService<TweenScheduler>().Move(probeObject.transform(), {3, 0, 0}, 0.0f).OnComplete([&] {
        journal.push_back("tween done");
    });
    DrawProbe drawProbe(journal);
    auto& render = t->GetService<RenderService>();
    render.AddDrawSource(drawProbe);

    const Vector2 centre{TestWorld::kScreenWidth / 2.0f, TestWorld::kScreenHeight / 2.0f};
    // Pressed in the first frame and released in the second, so the click falls in the second,
    // ahead of its update.
    t.PointerDown(centre);
    t.Step();
    t.PointerUp(centre);
    t.Step();
    // Taken out while both still exist, because the probe is destroyed before the world that holds
    // the service.
    render.RemoveDrawSource(drawProbe);

    EXPECT_THAT(journal, ElementsAre("Start", "OnTriggerEnter2D", "Update", "tween done", "LateUpdate",
                                     "draw", "click", "Update", "LateUpdate", "draw"));
}

}  // namespace
}  // namespace platform::testing
