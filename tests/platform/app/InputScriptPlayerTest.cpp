/*
 * Plays input scripts in a small test world and checks the frame in which each step takes effect.
 * ScriptRun parses the text and hands it to an InputScriptPlayer; InputProbe turns what the
 * world's Input then reports into lines such as "2 up 10,20", which the tests compare as text.
 * Frames count from 1 and last 0.1 s here, so times in a script can be turned into frame numbers
 * by hand. Screenshots bypass the probe: the player collects requests, and a test takes them after
 * stepping.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "platform/app/InputScriptPlayer.h"
#include "platform/ui/UiButton.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Writes down, frame by frame, what a component sees of the pointer and the keys.
class InputProbe : public ComponentClass<InputProbe, Behaviour> {
  public:
    std::vector<std::string> seen;

    void Update() override {
        const Input& in = world().input();
        const auto frame = world().time().frameCount();
        const Vector3 p = in.mousePosition();
        // Rounded, so that small float errors in screen positions do not upset the comparison of
        // texts.
        const std::string at = fmt::format("{:g},{:g}", std::round(p.x), std::round(p.y));
        if (in.GetMouseButtonDown(0)) seen.push_back(fmt::format("{} down {}", frame, at));
        // A pointer held still adds nothing, and the frame of the press counts as a press, not as
        // a drag.
        if (in.GetMouseButton(0) && !in.GetMouseButtonDown(0) && at != last_) {
            seen.push_back(fmt::format("{} drag {}", frame, at));
        }
        if (in.GetMouseButtonUp(0)) seen.push_back(fmt::format("{} up {}", frame, at));
        for (Key k : {Key::Z, Key::X, Key::Escape}) {
            if (in.GetKeyDown(k)) seen.push_back(fmt::format("{} key {}", frame, KeyName(k)));
        }
        last_ = at;
    }

  private:
    std::string last_;
};

// A world of 0.1 s frames that plays a script; the probe is made first, so it sees frame 1.
class ScriptRun {
  public:
    explicit ScriptRun(const std::string& text, float frameSeconds = 0.1f) : t(frameSeconds) {
        probe = &t.Make<InputProbe>("Probe");
        auto script = InputScript::Parse(text, "run.txt", t->log());
        // ASSERT cannot be used in a constructor. If parsing fails, player stays null.
        EXPECT_TRUE(script) << ::testing::PrintToString(t.engineLines());
        if (script) player = &t->AddService<InputScriptPlayer>(t.world(), std::move(*script));
    }
    std::vector<std::string> Run(int frames) {
        t.Step(frames);
        // Everything seen since the start, not just in these frames.
        return probe->seen;
    }

    TestWorld t;
    InputProbe* probe = nullptr;
    InputScriptPlayer* player = nullptr;
};

struct TimingCase {
    const char* script;
    int frames;
    std::vector<std::string> seen;
};

TEST(InputScriptPlayerTest, EventsArriveInTheFramesTheScriptSays) {
    // A wait counts from the frame of the step before it: with the press in frame 1, 0.5 s is five
    // frames, so the release comes in frame 6. Two waits of 0.25 s give the same 6, as the half
    // frames are carried over. On the 800 by 600 screen, vp 0.5 0.25 is 400,150.
    const TimingCase cases[] = {
        {"press px 10 20\nrelease", 3, {"1 down 10,20", "2 up 10,20"}},
        {"tap px 10 20\ntap px 30 40", 5, {"1 down 10,20", "2 up 10,20", "3 down 30,40", "4 up 30,40"}},
        {"press px 0 0\nwait 0.5s\nrelease", 8, {"1 down 0,0", "6 up 0,0"}},
        {"press px 0 0\nwait 0.25s\nwait 0.25s\nrelease", 8, {"1 down 0,0", "6 up 0,0"}},
        {"wait 3 frames\nkey Z\nkey X", 6, {"4 key Z", "5 key X"}},
        {"key Z\nwait 0 frames\nkey X", 2, {"1 key Z", "1 key X"}},
        {"tap vp 0.5 0.25", 3, {"1 down 400,150", "2 up 400,150"}},
        {"# setting up\n\npress px 5 5 # and holding\nmove px 6 7\nrelease px 8 9",
         4,
         {"1 down 5,5", "2 drag 6,7", "3 up 8,9"}},
    };
    for (const auto& c : cases) {
        // Each row runs at least one frame past its last event, so a stray later event shows up
        // too.
        ScriptRun run(c.script);
        EXPECT_THAT(run.Run(c.frames), ElementsAreArray(c.seen)) << c.script;
        EXPECT_TRUE(run.player->finished()) << c.script;
    }
}

TEST(InputScriptPlayerTest, DragMovesInEvenStepsOverFramesOrSeconds) {
    // 100 px over 4 frames is 25 px a frame, starting in the frame after the press; 0.4 s at 0.1 s
    // a frame is the same 4. The release has a frame of its own.
    const std::vector<std::string> expected = {"1 down 0,0",  "2 drag 25,0",  "3 drag 50,0",
                                               "4 drag 75,0", "5 drag 100,0", "6 up 100,0"};
    for (const char* script :
         {"drag px 0 0 to px 100 0 over 4 frames", "drag px 0 0 to px 100 0 over 0.4s"}) {
        ScriptRun run(script);
        EXPECT_THAT(run.Run(8), ElementsAreArray(expected)) << script;
    }
}

TEST(InputScriptPlayerTest, NamedObjectsAreFoundThroughTheMainCamera) {
    ScriptRun run(
        "tap object Hat\ndrag object Hat to object \"Character Body\" over 2 frames\ntap object Nobody");
    // Made after the script was parsed: names are looked up when a step plays.
    run.t.Create("Hat", {1, 2});
    run.t.Create("Character Body", {-2, -1});
    const Vector2 hat = run.t.ToScreen({1, 2});
    const Vector2 body = run.t.ToScreen({-2, -1});
    const Vector2 half = Vector2::Lerp(hat, body, 0.5f);
    auto at = [](Vector2 v) { return fmt::format("{:g},{:g}", std::round(v.x), std::round(v.y)); };

    EXPECT_THAT(run.Run(10), ElementsAre("1 down " + at(hat), "2 up " + at(hat), "3 down " + at(hat),
                                         "4 drag " + at(half), "5 drag " + at(body), "6 up " + at(body)));
    EXPECT_THAT(
        run.t.engineLines(),
        ElementsAre("run.txt:3: no active scene object named \"Nobody\"; the step is skipped (check the "
                    "name in the scene)"));
}

// A point given in an object's own coordinates follows its place and scale.
TEST(InputScriptPlayerTest, PointsInAnObjectsOwnCoordinatesFollowItsPlaceAndScale) {
    ScriptRun run("tap object Mia at 0 2");
    SceneObject& mia = run.t.Create("Mia", {1, -3});
    mia.transform().SetLocalScale({0.5f, 0.5f, 1});
    // Scale 0.5 turns the local 0,2 into 0,1, and from the place 1,-3 that is 1,-2.
    const Vector2 head = run.t.ToScreen({1, -2});
    const auto at = fmt::format("{:g},{:g}", std::round(head.x), std::round(head.y));

    EXPECT_THAT(run.Run(3), ElementsAre("1 down " + at, "2 up " + at));
}

TEST(InputScriptPlayerTest, ScreenshotsAreHandedOverAndQuitEndsTheScript) {
    ScriptRun run("tap px 1 1\nscreenshot after_tap\nwait 2 frames\nscreenshot later\nquit\nkey Z");
    run.t.Step(2);
    // Taking the requests also clears them, so the next call gives later.png alone.
    EXPECT_THAT(run.player->TakeScreenshotRequests(), ElementsAre("after_tap.png"));
    EXPECT_FALSE(run.player->finished());
    // The wait runs from the release in frame 2 to frame 4, where the second screenshot and quit
    // both happen.
    run.t.Step(2);
    EXPECT_THAT(run.player->TakeScreenshotRequests(), ElementsAre("later.png"));
    EXPECT_TRUE(run.player->quitRequested());
    EXPECT_TRUE(run.player->finished());
    run.t.Step(3);
    EXPECT_THAT(run.probe->seen, ElementsAre("1 down 1,1", "2 up 1,1")) << "nothing runs after quit";
}

// A screenshot pictures the frame of the step before it, even when a wait ends in that frame and a
// pointer step follows: a button held down is shown in its pressed tint, whatever comes next.
TEST(InputScriptPlayerTest, AScreenshotShowsTheFrameBeforeTheNextPointerStep) {
    for (const char* next : {"release", "move px 0 0"}) {
        ScriptRun run(std::string("press vp 0.5 0.5\nwait 3 frames\nscreenshot held\n") + next);
        Canvas& canvas = MakeCanvas(run.t);
        UiImage& image = MakeImage(run.t, "Button", canvas.transform(), {200, 100}, {}, Color::white());
        image.sceneObject().AddComponent<UiButton>().pressedColor = Color::red();
        std::vector<Color32> shots;
        for (int frame = 0; frame < 10 && !run.player->finished(); ++frame) {
            run.t.Step();
            // The size is read once, in the initializer, because taking the requests empties the
            // list; one picture is then captured for each.
            for (std::size_t i = run.player->TakeScreenshotRequests().size(); i > 0; --i)
                shots.push_back(PixelAtScreen(run.t->GetService<RenderService>().CaptureFrame(), Centre()));
        }
        EXPECT_THAT(shots, ElementsAre(kRed)) << next;
    }
}

}  // namespace
}  // namespace platform::testing
