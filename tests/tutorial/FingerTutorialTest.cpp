/*
 * Plays tap and drag hints in a small test world and checks when they tap, slide, wait, announce
 * their end and leave the scene. A test places its targets, starts a hint through the static calls
 * of FingerTutorial and steps the world in frames of 0.05 s, so expected times and distances can
 * be counted in frames. Ends arrive through OnFinishedPlaying and are gathered in finishedAt,
 * while list_fingerTutorialObjs shows which hints are still registered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ModalBlocker.h"
#include "tutorial/FingerDragAndDrop.h"
#include "tutorial/FingerFixture.h"
#include "tutorial/FingerTap.h"

namespace game {
namespace {

using platform::Vector3;
using ::testing::ElementsAre;

// Inside namespace game a plain testing means game::testing, so the test library's own names need
// the leading colons.
class FingerTutorialTest : public ::testing::Test, public testing::FingerFixture {
  protected:
    FingerTutorialTest() {
        finished = FingerTutorialObj::OnFinishedPlaying.Subscribe([this](FingerTutorialObj& f) {
            finishedAt.push_back({&f, t->time().time(), Pressed(f)});
        });
    }
    // What the handler saw at the moment of the announcement. The pressed state is copied then
    // because the finger may be gone by the time a test looks; after that the pointer serves for
    // comparing addresses.
    struct Finished {
        FingerTutorialObj* finger;
        double time;
        bool pressed;
    };
    std::vector<Finished> finishedAt;
    platform::Subscription finished;
};

// Six taps half a second apart, then the end is announced once and the finger goes.
TEST_F(FingerTutorialTest, ATapHintTapsOnceARunForEveryRepeatAndThenRemovesItself) {
    platform::SceneObject& spot = t.Create("Spot", {2, 1, 0});
    t.Step();
    const double start = t->time().time();
    FingerTutorialObj* finger = FingerTutorial::PlayTap(&spot.transform());
    ASSERT_NE(finger, nullptr);
    // Five repeats on top of the first run make the six taps counted below.
    finger->SetLoopCycle(5);
    EXPECT_EQ(finger->name(), "Finger(Clone)");
    EXPECT_EQ(finger->transform().position(), Vector3(2, 1, 0));
    EXPECT_THAT(FingerTutorial::list_fingerTutorialObjs, ElementsAre(finger));

    platform::Ref<FingerTutorialObj> alive = finger;
    std::vector<double> taps;
    bool wasTapping = false;
    while (alive && t->time().time() < start + 4) {
        t.Step();
        if (!alive) break;
        // Counts only the frame that enters Tap: the state lasts 0.2 s, about four frames, and
        // would otherwise be counted several times.
        if (Tapping(*alive) && !wasTapping) taps.push_back(t->time().time() - start);
        wasTapping = Tapping(*alive);
        // Each tap raises the sprites by another 500, so after three taps the lift is 1500.
        if (finishedAt.empty()) {
            EXPECT_EQ(Lift(*alive), 500 * static_cast<int>(taps.size()));
        }
    }
    ASSERT_EQ(taps.size(), 6u);
    // The first tap shows in the frame after the start, the others in the frame their run begins.
    for (std::size_t i = 0; i < taps.size(); ++i)
        EXPECT_NEAR(taps[i], i == 0 ? 0.05 : 0.5 * static_cast<double>(i), 1e-4) << "tap " << i;
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0].time - start, 3.0, 1e-4);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(FingerTutorial::list_fingerTutorialObjs.empty());
}

// The first step runs inside the start, at the default speed of 1; later ones at the speed set.
TEST_F(FingerTutorialTest, ADragHintSlidesAtItsSpeedAndLiftsOnArrivalEveryRun) {
    // A 3-4-5 triangle from the origin: the way is 5 units long, and the finger's distance from
    // the origin is the way it has covered.
    platform::SceneObject& from = t.Create("From", {0, 0, 0});
    platform::SceneObject& to = t.Create("To", {3, 4, 0});
    t.Step();
    FingerTutorialObj& finger = *FingerTutorial::PlayDragAndDrop(&from.transform(), &to.transform());
    finger.SetLoopCycle(1).SetSpeed(2);
    EXPECT_TRUE(Pressed(finger));
    EXPECT_NEAR(finger.transform().position().magnitude(), 0.05f, 1e-5f);
    EXPECT_EQ(Lift(finger), 500);

    t.Step(24);  // 0.05 + 24 x 0.1 = 2.45 of the 5 units
    EXPECT_NEAR(finger.transform().position().magnitude(), 2.45f, 1e-4f);
    EXPECT_TRUE(Pressed(finger));
    t.Step(27);  // arrives in the 50th frame, and in the next lifts and starts over from the beginning
    EXPECT_EQ(Lift(finger), 1000);
    EXPECT_TRUE(Pressed(finger));
    EXPECT_LT(finger.transform().position().magnitude(), 0.2f);
    EXPECT_TRUE(finishedAt.empty());

    to.transform().SetPosition({-3, 0, 0});  // a moving target is followed
    // The second run had covered about 0.1 towards the old target, which leaves some 3.06 units:
    // 31 frames at 0.1 each. The end is announced one frame after the arrival.
    t.Step(31);
    EXPECT_NEAR(finger.transform().position().x, -3.0f, 1e-4f);
    EXPECT_TRUE(finishedAt.empty());
    t.Step();
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_EQ(finishedAt[0].finger, &finger);
    EXPECT_FALSE(finishedAt[0].pressed);
    EXPECT_EQ(FingerCount(), 0u);
}

// While a modal window is up a drag hint stands still and a tap hint starts no further tap; both go
// on from where they were once it has gone.
TEST_F(FingerTutorialTest, HintsWaitWhereTheyAreWhileAWindowIsOpen) {
    platform::SceneObject& from = t.Create("From", {0, 0, 0});
    platform::SceneObject& to = t.Create("To", {3, 4, 0});
    platform::SceneObject& window = t.Create("Window");
    window.SetActive(false);
    window.AddComponent<platform::ModalBlocker>();
    t.Step();
    FingerTutorialObj& drag = *FingerTutorial::PlayDragAndDrop(&from.transform(), &to.transform());
    FingerTutorialObj& tap = *FingerTutorial::PlayTap(&from.transform());
    tap.SetLoopCycle(5);
    t.Step(10);
    window.SetActive(true);
    t.Step();
    const Vector3 stood = drag.transform().position();
    // Without the wait the tap's six runs would be over 3 s after its start, and the drag would
    // have slid 3 units further.
    t.StepSeconds(3.0f);
    EXPECT_EQ(drag.transform().position(), stood);
    EXPECT_EQ(tap.loopCycle(), 4) << "its second run ended under the window, and it waits";
    EXPECT_TRUE(Pressed(drag));

    window.SetActive(false);
    t.Step(2);
    EXPECT_GT(drag.transform().position().magnitude(), stood.magnitude());
    // loopCycle counts the repeats left: 5 at the start, 4 once the second run began at 0.5 s, 3
    // when the third may begin.
    EXPECT_EQ(tap.loopCycle(), 3);
}

// With start and target in one place, the step made inside the start already arrives, so the next
// frame releases the press, announces the end and removes the finger.
TEST_F(FingerTutorialTest, ADragOntoItsOwnStartEndsAfterOneFrame) {
    platform::SceneObject& spot = t.Create("Spot", {1, 1, 0});
    t.Step();
    FingerTutorialObj& finger = *FingerTutorial::PlayDragAndDrop(&spot.transform(), &spot.transform());
    EXPECT_TRUE(Pressed(finger));
    t.Step();
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_FALSE(finishedAt[0].pressed);
    EXPECT_EQ(FingerCount(), 0u);
}

// StopAll releases the press and empties the list at once but leaves the finger objects to go
// later, which is why drag can still be read after it.
TEST_F(FingerTutorialTest, StopAllEndsEveryHintMidwayWithoutAnnouncingAnEnd) {
    platform::SceneObject& from = t.Create("From", {0, 0, 0});
    platform::SceneObject& to = t.Create("To", {5, 0, 0});
    t.Step();
    FingerTutorialObj& drag = *FingerTutorial::PlayDragAndDrop(&from.transform(), &to.transform());
    FingerTutorial::PlayTap(&to.transform())->SetLoopCycle(3);
    t.Step(10);
    const Vector3 stoppedAt = drag.transform().position();
    FingerTutorial::StopAll();
    EXPECT_FALSE(Pressed(drag));
    EXPECT_FALSE(drag.isPlaying());
    EXPECT_TRUE(FingerTutorial::list_fingerTutorialObjs.empty());
    EXPECT_EQ(drag.transform().position(), stoppedAt);
    // The tap's four runs would end 2 s after its start, and these frames carry the test to 2.5 s,
    // so a routine still running would have announced its end.
    t.Step(40);
    EXPECT_EQ(FingerCount(), 0u);
    EXPECT_TRUE(finishedAt.empty());
}

// Handlers of the end may stop or destroy the finger while its own routine is running.
TEST_F(FingerTutorialTest, AFingerStoppedOrDestroyedFromInsideItsLastRunDoesNotGoOn) {
    platform::SceneObject& spot = t.Create("Spot", {1, 1, 0});
    t.Step();
    // The fixture's handler subscribed first and reads the finger's animator, so it has to run
    // before this one destroys the object.
    auto stopper = FingerTutorialObj::OnFinishedPlaying.Subscribe([this](FingerTutorialObj& f) {
        FingerTutorial::StopAll();
        f.Stop();
        t->DestroyImmediate(f.sceneObject());
    });
    FingerTutorial::PlayTap(&spot.transform())->SetLoopCycle(1);
    FingerTutorial::PlayDragAndDrop(&spot.transform(), &spot.transform());
    t.Step(30);
    // The drag ends first; its handler stops the tap, which then announces nothing.
    EXPECT_EQ(finishedAt.size(), 1u);
    EXPECT_EQ(FingerCount(), 0u);
    EXPECT_TRUE(FingerTutorial::list_fingerTutorialObjs.empty());
}

TEST_F(FingerTutorialTest, AFingerWhoseObjectIsGoneEndsAtItsNextStep) {
    platform::SceneObject& from = t.Create("From", {0, 0, 0});
    platform::SceneObject& to = t.Create("To", {5, 0, 0});
    platform::SceneObject& spot = t.Create("Spot", {1, 1, 0});
    t.Step();
    FingerTutorial::PlayDragAndDrop(&from.transform(), &to.transform());
    FingerTutorial::PlayTap(&spot.transform())->SetLoopCycle(5);
    t.Step(5);
    t->Destroy(to);
    t->Destroy(spot);
    // This makes one second in all, too short for the tap's 3 s or the drag's 5 s, so both ends
    // come from the lost objects.
    t.Step(15);
    EXPECT_EQ(finishedAt.size(), 2u);
    EXPECT_EQ(FingerCount(), 0u);
}

TEST_F(FingerTutorialTest, AFingerFollowsItsParentUprightAtItsScale) {
    platform::SceneObject& item = t.Create("Item", {1, 1, 0});
    t.Step();
    FingerTutorialObj& finger = *FingerTutorial::PlayTap(&item.transform());
    finger.SetParent(&item.transform()).SetScale(0.3f).SetLoopCycle(2);
    EXPECT_EQ(finger.transform().localScale(), Vector3(0.3f, 0.3f, 0));
    item.transform().SetPosition({4, 2, 0});
    // The item turns by 40 degrees, yet the finger's own angle must still read 0 after a step.
    item.transform().SetEulerAngles({0, 0, 40});
    t.Step();
    EXPECT_EQ(finger.transform().position(), Vector3(4, 2, 0));
    EXPECT_NEAR(finger.transform().eulerAngles().z, 0.0f, 1e-3f);
}

// Replacing the scene destroys the finger but not its entry in the static list, which then tests
// as false. StopAll has to pass over such an entry and still clear the list.
TEST_F(FingerTutorialTest, FingersThatWentWithTheirSceneAreSkipped) {
    platform::SceneObject& spot = t.Create("Spot", {1, 1, 0});
    t.Step();
    FingerTutorial::PlayTap(&spot.transform());
    t->ReplaceActiveScene(t->NewScene("Next"));
    t.Step();
    ASSERT_EQ(FingerTutorial::list_fingerTutorialObjs.size(), 1u);
    EXPECT_FALSE(FingerTutorial::list_fingerTutorialObjs[0]);
    FingerTutorial::StopAll();
    EXPECT_TRUE(FingerTutorial::list_fingerTutorialObjs.empty());
    EXPECT_EQ(t->FindObject(FingerTutorial::kObjectName)->GetComponent<FingerTutorial>() != nullptr, true);
}

class FingerWithoutTemplateTest : public ::testing::Test, public testing::FingerFixture {
  protected:
    FingerWithoutTemplateTest() : FingerFixture(false) {}
};

// Both starts return null here, so a caller has to check the result before chaining setters on it.
TEST_F(FingerWithoutTemplateTest, HintsAreNoneWithAnErrorLineAndNothingIsMade) {
    platform::SceneObject& spot = t.Create("Spot");
    const auto objects = t->activeScene().objectCount();
    EXPECT_EQ(FingerTutorial::PlayTap(&spot.transform()), nullptr);
    EXPECT_EQ(FingerTutorial::PlayDragAndDrop(&spot.transform(), &spot.transform()), nullptr);
    EXPECT_EQ(t->activeScene().objectCount(), objects);
    EXPECT_TRUE(FingerTutorial::list_fingerTutorialObjs.empty());
    EXPECT_THAT(t.engineLines(), ::testing::Contains(::testing::HasSubstr("has no finger template")));
}

}  // namespace
}  // namespace game
