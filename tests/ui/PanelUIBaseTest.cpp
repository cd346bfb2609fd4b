/*
 * Drives popup panels through a simulated screen, frame by frame, and checks when their window
 * appears and closes and when their button events fire. MakePanel builds the hierarchy, Click
 * presses a button through the pointer, and the tests step time and read the window's active flag,
 * the animator's trigger or the events raised. Delays are tested from both sides, with one check
 * shortly before the deadline and one just after it. The button events belong to the class rather
 * than to a panel, so tests subscribe to them without naming the panel they built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiSystem.h"
#include "ui/PanelUICamera.h"
#include "ui/PanelUISave.h"

namespace game {
namespace {

using platform::testing::Centre;
using ::testing::ElementsAre;

// Checks, late in the frame it runs in, what a show did so far.
class ShowProbe : public platform::ComponentClass<ShowProbe, platform::Behaviour> {
  public:
    PanelUIBase* panel = nullptr;
    // Not owned: the test's local list, which has to outlive the frames being stepped.
    std::vector<std::string>* journal = nullptr;
    bool shown = false;

    // Shows the panel from inside a frame, once only, so that the same frame's LateUpdate can see
    // the state between the show and the end of that frame.
    void Update() override {
        if (shown) return;
        shown = true;
        panel->ShowHide(true);
    }
    void LateUpdate() override {
        // Only the first frame is recorded; a later one would find the trigger already set.
        if (journal->size() < 1)
            journal->push_back(std::string("late: window ") + (panel->PanelObj->activeSelf() ? "on" : "off") +
                               ", trigger " + (panel->anim->GetBool("Trigger") ? "set" : "not set"));
    }
};

// A panel on a screen canvas: its window "PanelObj" (with an animator that has a "Trigger") holds
// the four standard buttons, side by side across the middle of the screen.
class PanelUIBaseTest : public ::testing::Test {
  protected:
    // Seconds per step. The tests' waits are counted in these frames, so 0.18 s is nine of them.
    static constexpr float kFrame = 0.02f;

    // Builds the hierarchy with the root switched off and adds the panel last, so that when the
    // root is switched on the panel finds its window and buttons already in place. The panel is
    // given no references: it has to find them by name. A derived panel can be passed as the type
    // to run on the same hierarchy.
    template <class Panel = PanelUIBase>
    Panel& MakePanel() {
        auto& canvas = platform::testing::MakeCanvas(t);
        platform::SceneObject& root = t.Create("Panel", {}, &canvas.transform());
        root.AddComponent<platform::RectTransform>();
        root.SetActive(false);
        window = &platform::testing::MakeRect(t, "PanelObj", root.transform(), {800, 600}).sceneObject();
        auto& animator = window->AddComponent<platform::Animator>();
        animator.parameters.push_back({});
        animator.parameters.back().name = "Trigger";
        // The centres fall at -300, -100, 100 and 300. With a width of 100 the buttons stay 100
        // apart and end at 350, inside the window's half width of 400.
        float x = -300;
        for (const char* name : {"ButtonMenu", "ButtonCancel", "ButtonSave", "ButtonAgain"}) {
            auto& image = platform::testing::MakeImage(t, name, window->transform(), {100, 100}, {x, 0},
                                                       platform::Color::white());
            image.sceneObject().AddComponent<platform::UiButton>();
            buttonAt[name] = Centre({x, 0});
            x += 200;
        }
        Panel& panel = root.AddComponent<Panel>();
        root.SetActive(true);
        return panel;
    }

    // Takes two frames, 0.04 s in all, one for the press and one for the release. The window must
    // be up already, since the click goes through the pointer and not straight to the button.
    void Click(const std::string& button) {
        t.PointerDown(buttonAt.at(button));
        t.Step();
        t.PointerUp(buttonAt.at(button));
        t.Step();
    }

    platform::testing::TestWorld t{kFrame};
    platform::SceneObject* window = nullptr;
    std::map<std::string, platform::Vector2> buttonAt;
};

TEST_F(PanelUIBaseTest, TheWindowIsHiddenUntilShownThenAppearsAtOnceWithItsTriggerAtTheEndOfTheFrame) {
    PanelUIBase& panel = MakePanel();
    EXPECT_EQ(panel.PanelObj.Get(), window);
    EXPECT_FALSE(window->activeSelf());
    std::vector<std::string> journal;
    auto& probe = t.Make<ShowProbe>("Probe");
    probe.panel = &panel;
    probe.journal = &journal;

    t.Step();

    // The window comes up within the show itself, while the trigger follows after LateUpdate but
    // before the step ends, as the checks below confirm.
    EXPECT_THAT(journal, ElementsAre("late: window on, trigger not set"));
    EXPECT_TRUE(window->activeSelf());
    EXPECT_TRUE(panel.anim->GetBool("Trigger"));
}

// A window opened again while it is closing (a child taps its button twice) stays open; the next
// hide closes it as usual.
TEST_F(PanelUIBaseTest, AHideKeepsTheWindowFor0_2SecondsAndAShowMadeMeanwhileKeepsItUp) {
    PanelUIBase& panel = MakePanel();
    panel.ShowHide(true);
    t.Step();

    panel.ShowHide(false);
    t.StepSeconds(0.18f);
    EXPECT_TRUE(window->activeSelf());
    panel.ShowHide(true);
    // 0.18 + 0.04 = 0.22 s after the hide, just past its 0.2 s deadline: a closing still pending
    // from it would have switched the window off by now.
    t.StepSeconds(0.04f);
    EXPECT_TRUE(window->activeSelf());
    t.StepSeconds(1.0f);
    EXPECT_TRUE(window->activeSelf());

    panel.ShowHide(false);
    t.StepSeconds(0.22f);
    EXPECT_FALSE(window->activeSelf());
}

// While the window is up it holds the room: the UI finds only it, and every press is the UI's,
// even one beside the window's own rectangle.
TEST_F(PanelUIBaseTest, AShownWindowHoldsTheRoomUntilItHasHidden) {
    auto& behind = platform::testing::MakeCanvas(t, "Behind");
    platform::testing::MakeImage(t, "Lower", behind.transform(), {800, 600}, {}, platform::Color::white())
        .sceneObject()
        .AddComponent<platform::UiButton>();
    PanelUIBase& panel = MakePanel();
    auto& ui = t->GetService<platform::UiSystem>();
    // The window reaches 300 up from the middle and its buttons only 50, so a point at 290 meets
    // the window's rectangle but none of its images. The image behind has the same size and would
    // be hit there.
    const platform::Vector2 beside = Centre({0, 290});  // in the window's 800 x 600, above its buttons
    EXPECT_FALSE(ui.modalOpen());
    panel.ShowHide(true);
    t.Step();
    EXPECT_TRUE(ui.modalOpen());
    const auto hits = ui.RaycastAll(beside);
    ASSERT_EQ(hits.size(), 0u) << "the window's own rectangle has no picture; nothing behind it counts";
    t.PointerDown({5, 5});
    t.Step();
    EXPECT_FALSE(t->input().GetMouseButton(0)) << "the press is the window's";
    t.PointerUp({5, 5});
    t.Step();

    panel.ShowHide(false);
    t.StepSeconds(0.1f);
    EXPECT_TRUE(ui.modalOpen()) << "still up while it hides";
    t.StepSeconds(0.12f);
    EXPECT_FALSE(ui.modalOpen());
    // The same point now reaches the image behind, which shows that the open window was what kept
    // it out before.
    EXPECT_EQ(ui.RaycastAll(beside).size(), 1u);
}

struct ButtonCase {
    const char* button;
    const char* raised;  // empty: none
};

// Runs the same click and timing checks once for each standard button.
class PanelButtonTest : public PanelUIBaseTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PanelButtonTest, AClickRaisesItsEvent0_06SecondsLaterAndStartsTheHide) {
    PanelUIBase& panel = MakePanel();
    std::vector<std::string> raised;
    auto save = PanelUIBase::OnSave.Subscribe([&] { raised.push_back("OnSave"); });
    auto again = PanelUIBase::OnAgain.Subscribe([&] { raised.push_back("OnAgain"); });
    auto cancel = PanelUIBase::OnCancel.Subscribe([&] { raised.push_back("OnCancel"); });
    panel.ShowHide(true);
    t.Step();

    Click(GetParam().button);
    t.StepSeconds(0.04f);
    EXPECT_TRUE(raised.empty()) << "0.04 s after the click";
    t.StepSeconds(0.04f);
    const bool raises = *GetParam().raised != '\0';
    EXPECT_EQ(raised, raises ? std::vector<std::string>{GetParam().raised} : std::vector<std::string>{});

    // The event came 0.06 s after the click and the 0.2 s hide starts with it, so the window
    // should go about 0.26 s after the click. The waits add up to 0.23 s here and 0.33 s after the
    // next one.
    t.StepSeconds(0.15f);
    EXPECT_TRUE(window->activeSelf()) << "0.15 s after the event";
    t.StepSeconds(0.1f);
    // A button that raises nothing leaves the window open too.
    EXPECT_EQ(window->activeSelf(), !raises);
}

INSTANTIATE_TEST_SUITE_P(StandardButtons, PanelButtonTest,
                         ::testing::Values(ButtonCase{"ButtonSave", "OnSave"},
                                           ButtonCase{"ButtonAgain", "OnAgain"},
                                           ButtonCase{"ButtonCancel", "OnCancel"},
                                           ButtonCase{"ButtonMenu", ""}),
                         [](const auto& c) { return std::string(c.param.button); });

TEST_F(PanelUIBaseTest, TwoQuickClicksRaiseTheEventTwice) {
    PanelUIBase& panel = MakePanel();
    int saves = 0;
    auto save = PanelUIBase::OnSave.Subscribe([&] { ++saves; });
    panel.ShowHide(true);
    t.Step();

    Click("ButtonSave");
    // The second release comes 0.04 s after the first, before the first event is due at 0.06 s, so
    // both are pending at once and neither may replace the other.
    Click("ButtonSave");
    t.StepSeconds(0.1f);

    EXPECT_EQ(saves, 2);
}

TEST_F(PanelUIBaseTest, TheLastObjectNamedWithObjIsTheWindowAndEveryOneIsHidden) {
    auto& canvas = platform::testing::MakeCanvas(t);
    platform::SceneObject& root = t.Create("Panel", {}, &canvas.transform());
    root.SetActive(false);
    platform::SceneObject& first = t.Create("FirstObj", {}, &root.transform());
    first.AddComponent<platform::Animator>();
    // Nested in the first match and with "Obj" at the start of its name, so neither depth nor the
    // place of the letters matters, only which match comes last.
    platform::SceneObject& last = t.Create("ObjLast", {}, &first.transform());
    auto& panel = root.AddComponent<PanelUIBase>();
    root.SetActive(true);

    EXPECT_EQ(panel.PanelObj.Get(), &last);
    EXPECT_FALSE(panel.anim) << "the last window has no animator";
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(last.activeSelf());

    // With no animator on the window there is no trigger to set, and the show must still work.
    panel.ShowHide(true);
    t.Step();
    EXPECT_TRUE(last.activeSelf());
}

TEST_F(PanelUIBaseTest, TheSavePanelTellsOfAShowBeforeItsTriggerAndOfAHideAtOnce) {
    PanelUISave& panel = MakePanel<PanelUISave>();
    EXPECT_EQ(PanelUISave::instance.Get(), &panel);
    std::vector<std::string> told;
    auto sub = PanelUISave::OnPanelShowHide.Subscribe([&](bool shown) {
        told.push_back(std::string(shown ? "shown" : "hidden") + ", trigger " +
                       (panel.anim->GetBool("Trigger") ? "set" : "not set"));
    });

    panel.ShowHide(true);
    t.Step();
    // No step follows, so the second entry can only come from inside this call. The trigger is
    // still set from the show, and the window is still up because its 0.2 s have not begun to
    // pass.
    panel.ShowHide(false);

    EXPECT_THAT(told, ElementsAre("shown, trigger not set", "hidden, trigger set"));
    EXPECT_TRUE(window->activeSelf());
}

TEST_F(PanelUIBaseTest, AStandardButtonWithoutAUiButtonIsReported) {
    auto& canvas = platform::testing::MakeCanvas(t);
    platform::SceneObject& root = t.Create("Panel", {}, &canvas.transform());
    t.Create("ButtonCancel", {}, &root.transform());
    // The root is already active here, so the report is expected as soon as the component is
    // added, without a frame being stepped.
    root.AddComponent<PanelUIBase>();

    ASSERT_EQ(t.engineLines().size(), 1u);
    EXPECT_THAT(t.engineLines()[0], ::testing::HasSubstr("Panel/ButtonCancel without a UiButton"));
}

TEST_F(PanelUIBaseTest, TheCameraCompanionPutsItsCanvasInFrontOfEverySpriteThroughTheMainCamera) {
    auto& canvas = platform::testing::MakeCanvas(t);
    // Nothing is assigned to the companion: it works on the canvas of its own object and finds the
    // main camera itself, within the first frame.
    canvas.sceneObject().AddComponent<PanelUICamera>();

    t.Step();

    EXPECT_EQ(canvas.renderMode, platform::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas.worldCamera.Get(), &t.camera());
    EXPECT_EQ(canvas.sortingLayerName, "Windows");
    EXPECT_EQ(canvas.sortingOrder, 1000);
}

}  // namespace
}  // namespace game
