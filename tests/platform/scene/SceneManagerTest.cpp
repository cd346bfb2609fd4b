/*
 * Drives scene changes frame by frame and checks when each takes effect, using the lines that
 * Probe components write to the game log as the record of order. SetUp writes a build list and two
 * scenes, and a scene's place in that list is its build index: Map is 0 and Dressing is 1. Each
 * test starts in a scene called Main, and a requested change happens in a later Step, not inside
 * the call. Requests that fail are recognised by their lines in the engine log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTestKit.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;
using ::testing::Not;

// A routine that waits for a background load and says what it found.
class LoadWaiter : public ComponentClass<LoadWaiter, Behaviour> {
  public:
    std::shared_ptr<AsyncOperation> op;
    // op must be set before this routine starts, since it is awaited at once. The scene name is
    // read after resuming, so the logged line tells which scene was active by then.
    Routine Wait() {
        co_await op;
        world().log().Info("loaded " + world().activeScene().name());
    }
};

class SceneManagerTest : public SceneTest {
  protected:
    void SetUp() override {
        Write("Scenes/BuildList.json", R"({"scenes": ["Map", "Dressing"]})");
        WriteScene("Map", R"({"name": "MapRoot"})");
        // Thirty objects, with probes on the first and last, so that building takes a few frames.
        std::string objects = R"({"name": "First", "components": [{"type": "Probe"}]})";
        for (int i = 0; i < 28; ++i)
            objects += R"(, {"name": "Filler", "components": [{"type": "Slot"}]})";
        objects += R"(, {"name": "Last", "components": [{"type": "Probe"}]})";
        WriteScene("Dressing", objects);
    }

    // Clears the log first, so the result holds only what the given step wrote.
    std::vector<std::string> LinesOfFrame(const std::function<void()>& step) {
        t.log().Clear();
        step();
        return t.gameLines();
    }
};

TEST_F(SceneManagerTest, ABackgroundLoadHoldsAtNineTenthsUntilAllowedThenSwapsAtAFrameBoundary) {
    SceneObject& music = t.Create("Music");
    music.AddComponent<Probe>();
    music.SetSurvivesSceneChanges(true);
    t.Create("Old").AddComponent<Probe>();
    scenes().SetStepsPerFrame(10);
    // Lets Music and Old wake and start now, so that those lines don't turn up in the swap frame
    // checked later.
    t.Step();

    auto op = scenes().LoadSceneAsync("Dressing");
    // Has to come before the first step, or the load could go on to the swap as soon as it is
    // ready.
    op->SetAllowSceneActivation(false);
    std::vector<float> seen;
    for (int frame = 0; frame < 100 && op->progress() < AsyncOperation::kReadyProgress; ++frame) {
        t.Step();
        seen.push_back(op->progress());
    }
    // Ten steps a frame is too few to build thirty objects at once, so progress is seen at several
    // values on the way to 0.9.
    ASSERT_GE(seen.size(), 3u);  // built a share per frame
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);

    // Held: nothing of the new scene is awake and the old one still runs.
    const auto heldFrames = LinesOfFrame([&] { t.Step(5); });
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(active().name(), "Main");
    EXPECT_THAT(heldFrames, Not(::testing::Contains(HasSubstr("First."))));

    op->SetAllowSceneActivation(true);
    // Permission alone changes nothing; the swap waits for the next step.
    EXPECT_FALSE(op->isDone());
    const auto swapFrame = LinesOfFrame([&] { t.Step(); });
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(active().name(), "Dressing");
    EXPECT_EQ(active().buildIndex(), 1);
    // The swap comes first in the frame: the old scene goes, the new one wakes, and both its
    // starts and its ticks run in that same frame. The survivor just carries on.
    EXPECT_THAT(swapFrame, ElementsAre("Old.OnDisable", "Old.OnDestroy", "First.Awake", "Last.Awake",
                                       "First.OnEnable", "Last.OnEnable", "First.Start", "Last.Start",
                                       "Music.Update", "First.Update", "Last.Update"));
    EXPECT_TRUE(music.IsAlive());
    // The survivor has moved: the scene it reports is now the new one.
    EXPECT_EQ(&music.scene(), &active());
    EXPECT_EQ(Find("Old"), nullptr);
    EXPECT_THAT(t.engineLines(), IsEmpty());
}

TEST_F(SceneManagerTest, ARoutineAwaitingTheOperationResumesOnceTheSceneHasTakenOver) {
    SceneObject& keeper = t.Create("Keeper");
    // The routine runs on this object, so the object has to outlive the scene it was made in.
    keeper.SetSurvivesSceneChanges(true);
    auto& waiter = keeper.AddComponent<LoadWaiter>();
    waiter.op = scenes().LoadSceneAsync(1);
    waiter.StartCoroutine(waiter.Wait());

    for (int frame = 0; frame < 20 && !waiter.op->isDone(); ++frame)
        t.Step();
    // The loop stops as soon as the operation is done; one more frame gives the routine time to
    // resume.
    t.Step();
    const auto lines = t.gameLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "loaded Dressing"), 1);
}

TEST_F(SceneManagerTest, LoadsAtOnceByNameOrBuildIndexAtTheNextFrameBoundary) {
    scenes().LoadScene("Map");
    EXPECT_EQ(active().name(), "Main");
    t.Step();
    EXPECT_EQ(active().name(), "Map");
    EXPECT_EQ(active().buildIndex(), 0);
    EXPECT_NE(Find("MapRoot"), nullptr);

    scenes().LoadScene(1);
    t.Step();
    EXPECT_EQ(active().name(), "Dressing");
    EXPECT_EQ(Find("MapRoot"), nullptr);
    EXPECT_EQ(scenes().sceneCountInBuildSettings(), 2);
    EXPECT_THAT(t.engineLines(), IsEmpty());
}

TEST_F(SceneManagerTest, AnUnknownSceneLogsOneLineAndChangesNothing) {
    struct Case {
        std::function<void()> ask;
        const char* mentions;
    };
    // The request by LoadSceneAsync still returns an operation, already marked failed before any
    // step. The last name is refused because its path climbs out of the scenes folder.
    const Case cases[] = {
        {[&] { scenes().LoadScene("Game_Character9"); }, "Game_Character9"},
        {[&] { scenes().LoadScene(7); }, "build index 7"},
        {[&] { EXPECT_TRUE(scenes().LoadSceneAsync("Nowhere")->failed()); }, "Nowhere"},
        {[&] { scenes().LoadScene("../Resources/Hat"); }, "leaves the scenes folder"},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty log, so the single line counted below belongs to that
        // case.
        t.log().Clear();
        c.ask();
        t.Step();
        ASSERT_EQ(t.engineLines().size(), 1u) << c.mentions;
        EXPECT_THAT(t.engineLines()[0], HasSubstr(c.mentions));
        EXPECT_EQ(active().name(), "Main");
    }
}

TEST_F(SceneManagerTest, StartupHooksRunOnceBeforeAndOnceAfterTheFirstScene) {
    std::vector<std::string> journal;
    scenes().AddStartupHook(StartupMoment::BeforeFirstScene, [&] {
        journal.push_back("before, in " + active().name());
        // What a start-up service does: an object of its own that lives on.
        SceneObject& ads = t->CreateObject("Ads");
        ads.SetSurvivesSceneChanges(true);
        // One that is not kept belongs to the first scene.
        t->CreateObject("Debug").AddComponent<Probe>();
    });
    scenes().AddStartupHook(StartupMoment::AfterFirstScene, [&] {
        SceneObject* root = Find("MapRoot");
        journal.push_back("after, in " + active().name() +
                          (root && root->activeInHierarchy() ? " (awake)" : ""));
    });
    // Runs the first hook while Main is still active, then brings in Map, the scene at index 0.
    scenes().LoadFirstScene();
    t.Step();
    EXPECT_NE(Find("Debug"), nullptr);
    // Debug was made in Main without being kept, yet it is found in Map and woke only once, with
    // no OnDisable or OnDestroy in between.
    EXPECT_THAT(t.gameLines(), ElementsAre("Debug.Awake", "Debug.OnEnable", "Debug.Start", "Debug.Update"));
    scenes().LoadScene("Dressing");
    t.Step();
    // The first scene is long in place, so this hook runs inside the call; no step follows before
    // the journal is checked.
    scenes().AddStartupHook(StartupMoment::AfterFirstScene, [&] { journal.push_back("late, at once"); });

    // The second scene load added nothing: the earlier hooks are not run again.
    EXPECT_THAT(journal, ElementsAre("before, in Main", "after, in Map (awake)", "late, at once"));
    EXPECT_NE(Find("Ads"), nullptr);
    EXPECT_EQ(Find("Debug"), nullptr);
    EXPECT_THAT(t.gameLines(), ::testing::Contains("Debug.OnDestroy"));
}

TEST_F(SceneManagerTest, ADamagedBuildListIsReportedAndLoadingByNameStillWorks) {
    // Replaces the list from SetUp with one where "scenes" is a string instead of an array.
    Write("Scenes/BuildList.json", R"({"scenes": "Map"})");
    scenes().LoadScene("Map");
    t.Step();
    EXPECT_EQ(active().name(), "Map");
    // Without a usable list the scene has no index, which is reported as -1.
    EXPECT_EQ(active().buildIndex(), -1);
    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], HasSubstr("BuildList.json"));
}

}  // namespace
}  // namespace platform::testing
