/*
 * Runs panels through their slide between a shown and a hidden place on a screen edge, and checks
 * the states, events and sprite orders that go with it. A request sets the state to show or hide
 * at once; the frames that follow move the panel, and on arrival the state becomes shownNow or
 * hiddenNow. Hence tests step the world before they expect a settled state and skip stepping where
 * they check the request itself. The later tests reach panels through the controller or the
 * class-wide calls, by kind or by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_text/AudioController.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Expect.h"
#include "support/TestWorld.h"
#include "ui/LayerElement.h"
#include "ui/PanelAlign.h"
#include "ui/PanelAlignController.h"
#include "wardrobe/DecorItem.h"

namespace game {
namespace {

using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;
using Edge = PanelAlign::PanelType;
using State = PanelAlign::PanelState;
using ::testing::ElementsAre;

// Panels below one holder object, on an 800 x 600 screen with a camera 10 units tall.
class PanelAlignTest : public ::testing::Test {
  protected:
    // The holder is created from the world, so it has to be declared after it. Panels need such a
    // parent: their target objects are placed beside them, and a panel at the root does not slide.
    PanelAlignTest() : holder(t.Create("Panels")) {}

    // A panel; `fill` adds its parts before it wakes up.
    PanelAlign& MakePanel(const std::string& name, Edge edge, State state, float show = 0.1f,
                          float hide = 0.1f, const std::function<void(PanelAlign&)>& fill = {}) {
        // Activation comes last, so the panel wakes with its edge, state and steps in place. The
        // fill function runs after those are set and may override them or add children.
        SceneObject& o = t.Create(name, {}, &holder.transform());
        o.SetActive(false);
        auto& panel = o.AddComponent<PanelAlign>();
        panel.currentPanelType = edge;
        panel.currentPanelState = state;
        panel.deltaStepShow = show;
        panel.deltaStepHide = hide;
        if (fill) fill(panel);
        o.SetActive(true);
        return panel;
    }
    Vector2 OnScreen(const PanelAlign& panel) const { return t.ToScreen(panel.transform().position().xy()); }

    // At 60 frames a second, and with 600 pixels covering 10 units, one world unit is 60 pixels.
    platform::testing::TestWorld t{1.0f / 60.0f};
    SceneObject& holder;
};

// One row of the placement table: show and hide are fractions of the screen's width or height, and
// screen is the expected centre in pixels.
struct PlaceCase {
    const char* what;
    Edge edge;
    State state;
    float show, hide;
    Vector2 screen;
};

TEST_F(PanelAlignTest, SettlesAtItsPlaceOnItsEdge) {
    // Shown places lie one step inside the edge: left 0.1 * 800 = 80, right 800 - 0.2 * 800 = 640,
    // top 600 - 0.1 * 600 = 540. Hidden sideways places lie three steps outside: -3 * 0.1 * 800 =
    // -240, or 800 + 240 = 1040. At the top it is one step: 600 + 0.2 * 600 = 720.
    const PlaceCase cases[] = {
        {"left, shown", Edge::left, State::show, 0.1f, 0.1f, {80, 300}},
        {"left, hidden three steps out", Edge::left, State::hide, 0.1f, 0.1f, {-240, 300}},
        {"right, shown", Edge::right, State::show, 0.2f, 0.1f, {640, 300}},
        {"right, hidden", Edge::right, State::hide, 0.1f, 0.1f, {1040, 300}},
        {"top, shown", Edge::top, State::show, 0.1f, 0.2f, {400, 540}},
        {"top, hidden one step up", Edge::top, State::hide, 0.1f, 0.2f, {400, 720}},
    };
    for (const PlaceCase& c : cases) {
        PanelAlign& panel = MakePanel(c.what, c.edge, c.state, c.show, c.hide);
        t.StepSeconds(4.0f);
        const Vector2 at = OnScreen(panel);
        EXPECT_NEAR(at.x, c.screen.x, 2.0f) << c.what;
        EXPECT_NEAR(at.y, c.screen.y, 2.0f) << c.what;
        EXPECT_EQ(panel.currentPanelState, c.state == State::show ? State::shownNow : State::hiddenNow)
            << c.what;
        ASSERT_TRUE(panel.targetPos) << c.what;
        // The target is a separate object named after the panel and placed under the same parent,
        // so it does not move along with the panel.
        EXPECT_EQ(panel.targetPos->sceneObject().name(), std::string(c.what) + "_targetPos");
        EXPECT_EQ(panel.targetPos->parent(), &holder.transform());
    }
}

TEST_F(PanelAlignTest, ShowingAnnouncesTheStartAtOnceAndTheArrivalOnlyWhenThere) {
    PanelAlign& panel = MakePanel("Panel", Edge::left, State::hide);
    // Created after the panel, so finding the panel last among its siblings later shows that
    // ShowPanel moved it there.
    t.Create("Later", {}, &holder.transform());
    t.StepSeconds(2.0f);
    std::vector<std::string> events;
    auto started =
        PanelAlign::OnStartShowPanel.Subscribe([&](PanelAlign& p) { events.push_back("start " + p.name()); });
    // The distance is measured inside the handler, at the moment of the announcement. Checked
    // afterwards, an early event would look fine, because the panel would have arrived by then.
    auto shown = PanelAlign::OnShownPanel.Subscribe([&](PanelAlign& p) {
        const float gap = Vector2::Distance(p.transform().position().xy(), p.ShownPlace().xy());
        events.push_back(gap < PanelAlign::kArrivedDistance ? "arrived" : "announced too early");
    });

    panel.ShowPanel();
    EXPECT_THAT(events, ElementsAre("start Panel"));
    EXPECT_EQ(panel.transform().GetSiblingIndex(), holder.transform().childCount() - 1);
    t.StepSeconds(0.5f);
    // Half a second is too short for the slide, so the state is still show and no arrival has been
    // announced.
    EXPECT_EQ(panel.currentPanelState, State::show);
    t.StepSeconds(3.0f);
    EXPECT_THAT(events, ElementsAre("start Panel", "arrived"));
    EXPECT_EQ(panel.currentPanelState, State::shownNow);

    panel.ShowPanel();  // shown again: through show once more
    t.StepSeconds(0.1f);
    // A panel already in place has no distance to cover, so both events are raised again within a
    // tenth of a second.
    EXPECT_THAT(events, ElementsAre("start Panel", "arrived", "start Panel", "arrived"));
}

TEST_F(PanelAlignTest, StaysGluedToItsEdgeWhenTheScreenChangesShape) {
    PanelAlign& shown = MakePanel("Shown", Edge::right, State::show);
    PanelAlign& hidden = MakePanel("Hidden", Edge::top, State::hide);
    t.StepSeconds(3.0f);
    // The width grows from 800 to 1000 with no call to the panels, which have to notice it
    // themselves. The shown panel goes to 1000 - 100 = 900, and the hidden one to the new middle,
    // 500, at 600 + 60 = 660.
    t->screen() = {1000, 600, 96.0f};
    t.StepSeconds(3.0f);
    EXPECT_NEAR(OnScreen(shown).x, 900.0f, 2.0f);
    EXPECT_NEAR(OnScreen(shown).y, 300.0f, 2.0f);
    EXPECT_NEAR(OnScreen(hidden).x, 500.0f, 0.01f);
    EXPECT_NEAR(OnScreen(hidden).y, 660.0f, 0.01f);
}

TEST_F(PanelAlignTest, ReachesItsShownPlaceUnderADriftingCamera) {
    PanelAlign& panel = MakePanel("Panel", Edge::left, State::show);
    bool arrived = false;
    auto shown = PanelAlign::OnShownPanel.Subscribe([&](PanelAlign&) { arrived = true; });
    for (int frame = 0; frame < 240; ++frame) {
        // Over 240 frames the camera travels 8 units sideways, which is 480 pixels. A place fixed
        // in the world when the slide began would be far off, and an arrival test against it would
        // not match the screen.
        t.camera().transform().Translate({2.0f / 60.0f, 0.5f / 60.0f, 0});  // 2 units a second
        t.Step();
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(panel.currentPanelState, State::shownNow);
    EXPECT_NEAR(OnScreen(panel).x, 80.0f, 2.0f);
    EXPECT_NEAR(OnScreen(panel).y, 300.0f, 2.0f);
}

TEST_F(PanelAlignTest, LiftsItsSpritesWhileShownUnlessTheLayerSystemOwnsThem) {
    for (bool layered : {false, true}) {
        platform::SpriteRenderer* back = nullptr;
        PanelAlign& panel =
            MakePanel(layered ? "Layered" : "Plain", Edge::left, State::hide, 0.1f, 0.1f, [&](PanelAlign& p) {
                p.needChangeLayers = true;
                back = &t.Make<platform::SpriteRenderer>("Back", {}, &p.transform());
                back->sortingOrder = 5;
                if (layered) p.sceneObject().AddComponent<LayerElement>();
            });
        // The pointer is filled by the function passed to MakePanel, which has already run by now.
        auto& sprite = *back;
        panel.ShowPanel();
        // Showing adds 100 to the base order of 5 within the call itself, with no frame in
        // between.
        EXPECT_EQ(sprite.sortingOrder, 105);
        panel.HidePanel();
        // With a LayerElement on the panel, hiding does not put the order back, so the sprite
        // stays at 105; without one it returns to 5.
        EXPECT_EQ(sprite.sortingOrder, layered ? 105 : 5) << (layered ? "layered" : "plain");
    }
}

TEST_F(PanelAlignTest, ScalesWithTheCameraZoomWhenAskedAndNeverSlidesAtTheRoot) {
    PanelAlign& panel = MakePanel("Zooming", Edge::left, State::show);
    panel.isNeedScale = true;
    SceneObject& loose = t.Create("Loose", {3, 1, 0});
    loose.AddComponent<PanelAlign>().currentPanelState = State::show;
    t.Step();
    // Taken after the first frame, so any placing done then belongs to the baseline. The zoom that
    // follows would shift a panel that still tracked its edge.
    const Vector3 putOnEdge = loose.transform().position();
    t.camera().orthographicSize = 10.0f;
    t.Step();
    // Doubling the orthographic size from 5 to 10 halves everything on screen, and a scale of 2
    // makes up for it.
    platform::testing::ExpectNear(panel.transform().localScale(), {2, 2, 2});
    t.StepSeconds(2.0f);
    platform::testing::ExpectNear(loose.transform().position(), putOnEdge);
}

// The controller, with two item panels of one kind of which only the second holds items, and
// the named panels.
class PanelAlignControllerTest : public PanelAlignTest {
  protected:
    // The controller is made after the panels, so they all exist when it wakes. MenuItems and
    // Fixed keep the default kind as well, so a search for Hair by kind alone would have several
    // candidates; the wig inside HairPanel singles it out.
    PanelAlignControllerTest() {
        AudioController::Preload();
        MakePanel("EmptyHair", Edge::right, State::hide);  // keeps the default kind, Hair
        hair = &MakePanel("HairPanel", Edge::right, State::hide, 0.1f, 0.1f, [this](PanelAlign& p) {
            p.curDecType = DecType::Hair;
            t.Create("Wig", {}, &p.transform()).AddComponent<DecorItem>().curDecType = DecType::Hair;
        });
        menu = &MakePanel("MenuItems", Edge::left, State::show);
        fixed = &MakePanel("Fixed", Edge::top, State::show);
        fixed->isNeverHide = true;
        controller = &t.Make<PanelAlignController>("Panels Controller");
        // One frame is enough for the hidden panels to reach hiddenNow, while the shown ones are
        // still on their way in state show.
        t.Step();
    }

    PanelAlign* hair = nullptr;
    PanelAlign* menu = nullptr;
    PanelAlign* fixed = nullptr;
    PanelAlignController* controller = nullptr;
};

TEST_F(PanelAlignControllerTest, ShowsTheItemPanelOfAKindWithItsSoundAndANamedOneSilently) {
    EXPECT_EQ(PanelAlignController::instance.Get(), controller);
    controller->ShowPanel(DecType::Hair);
    EXPECT_EQ(hair->currentPanelState, State::show);
    EXPECT_EQ(t->FindObject("EmptyHair")->GetComponent<PanelAlign>()->currentPanelState, State::hiddenNow);
    EXPECT_TRUE(AudioController::IsSoundPlaying(PanelAlignController::kAppearSound));
    t.StepSeconds(2.0f);
    // The first sound must have ended, or the check after showing the panel by name could not tell
    // whether that call started one.
    ASSERT_FALSE(AudioController::IsSoundPlaying(PanelAlignController::kAppearSound));

    controller->HidePanel(DecType::Hair);
    EXPECT_EQ(hair->currentPanelState, State::hide);
    controller->ShowPanel(std::string("HairPanel"));
    EXPECT_EQ(hair->currentPanelState, State::show);
    EXPECT_FALSE(AudioController::IsSoundPlaying(PanelAlignController::kAppearSound));
}

TEST_F(PanelAlignControllerTest, NamesWhatItCannotFindAndChangesNothing) {
    controller->ShowPanel(DecType::Dress);
    controller->ShowPanel(std::string("Nowhere"));
    controller->HidePanel(DecType::Dress);
    controller->HidePanel(std::string("Nowhere"));
    EXPECT_EQ(PanelAlign::ShowPanel(std::string_view("Nowhere")), nullptr);
    // Five failed calls give three lines: both ways of showing through the controller and the
    // class-wide one report a miss, while hiding something unknown is silent.
    EXPECT_THAT(t.gameLines(),
                ElementsAre("Панель с типом Dress не найдена!", "Панель с именем Nowhere не найдена!",
                            "Панель с таким именем не найдена: Nowhere"));
    EXPECT_EQ(hair->currentPanelState, State::hiddenNow);
    EXPECT_EQ(menu->currentPanelState, State::show);
}

TEST_F(PanelAlignControllerTest, HidingAllSparesNeverHidePanelsAndTheNamedExceptions) {
    // Gives the menu and the fixed panel time to arrive, so that a spared panel can be recognised
    // by its unchanged shownNow.
    t.StepSeconds(3.0f);
    controller->ShowPanel(DecType::Hair);
    controller->HideAllPanels({"MenuItems"});
    // The hair panel was still sliding in; a hide request turns it round without waiting for it to
    // arrive.
    EXPECT_EQ(hair->currentPanelState, State::hide);
    EXPECT_EQ(menu->currentPanelState, State::shownNow);
    EXPECT_EQ(fixed->currentPanelState, State::shownNow);

    controller->HideAllPanels();
    EXPECT_EQ(menu->currentPanelState, State::hide);
    EXPECT_EQ(fixed->currentPanelState, State::shownNow);

    PanelAlign::ShowAllPanels();
    EXPECT_EQ(PanelAlign::ShowPanel(std::string_view("MenuItems")), menu);
    PanelAlign::HideAllPanels();
    EXPECT_EQ(menu->currentPanelState, State::hide);
    // The class-wide call respects isNeverHide too. The state is show and not shownNow because
    // ShowAllPanels restarted the slide and no frame has run since.
    EXPECT_EQ(fixed->currentPanelState, State::show);
}

}  // namespace
}  // namespace game
