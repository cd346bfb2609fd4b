/*
 * Runs the tutorial controller in a small dressing scene and checks which of its two hints
 * appears, where and how often. One second after the start a finger taps a button from
 * list_Chances; when a panel has slid in, a finger drags one of its items onto the item of the
 * same kind that the character wears in view. Tests call BuildScene first, then let time pass or
 * call Show, and look the fingers up by type. A controller shows the drag once, which
 * isShownOnPanel records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "tutorial/FingerDragAndDrop.h"
#include "tutorial/FingerFixture.h"
#include "tutorial/FingerTap.h"
#include "tutorial/TutorialController.h"

namespace game {
namespace {

using platform::Transform;
using platform::Vector3;

// A dressing scene in small: a character wearing hair on its head, panels of hair, hats and shoes
// on the right edge, three buttons to tap, and the tutorial controller.
class TutorialControllerTest : public ::testing::Test, public testing::FingerFixture {
  protected:
    explicit TutorialControllerTest(bool withTemplate = true) : FingerFixture(withTemplate) {}

    // Called by the tests rather than the constructor, so that a test can build a second scene
    // after a change of scene. The buttons vector must be empty before a call: it is appended to,
    // and its size gives each button's height, 0, 1 and 2.
    void BuildScene() {
        character = &t.Make<Character>("Girl", {0, -3, 0});
        // Positions are local to the character at y -3: the hair ends up at -1, the shoes at -23.
        wornHair = &Item("Hair_Worn", DecType::Hair, character->transform(), {0, 2, 0});
        Item("Shoes_Worn", DecType::Foot, character->transform(), {0, -20, 0});  // out of view
        platform::SceneObject& panels = t.Create("Panels");
        hairPanel = &Panel("Panel_Hair", DecType::Hair, panels, 4);
        hatPanel = &Panel("Panel_Head", DecType::Head, panels, 2);
        shoePanel = &Panel("Panel_Foot", DecType::Foot, panels, 2);
        for (const char* name : {"Button_A", "Button_B", "Button_C"})
            buttons.push_back(&t.Create(name, {-6, static_cast<float>(buttons.size()), 0}).transform());
        tutorial = &t.Make<TutorialController>("TutorialController");
        tutorial->Character = character;
        for (Transform* b : buttons)
            tutorial->list_Chances.emplace_back(b);
    }
    DecorItem& Item(const std::string& name, DecType kind, Transform& parent, Vector3 at) {
        DecorItem& item = t.Make<DecorItem>(name, {}, &parent);
        item.curDecType = kind;
        item.transform().SetLocalPosition(at);
        return item;
    }
    // Stacks the items 2 units apart, so four of them sit at 0, 2, 4 and 6. Tests refer to them by
    // the names made here, such as Panel_Hair_Item0.
    PanelAlign& Panel(const std::string& name, DecType kind, platform::SceneObject& holder, int items) {
        PanelAlign& panel = t.Make<PanelAlign>(name, {}, &holder.transform());
        panel.curDecType = kind;
        panel.currentPanelType = PanelAlign::PanelType::right;
        for (int i = 0; i < items; ++i)
            Item(name + "_Item" + std::to_string(i), kind, panel.transform(),
                 {0, 2.0f * static_cast<float>(i), 0});
        return panel;
    }
    // Shows the panel and steps until it has slid fully in.
    void Show(PanelAlign& panel) {
        panel.ShowPanel();
        // ShowPanel only starts the slide. The limit of 200 frames, 10 s, keeps a panel that never
        // arrives from hanging the test.
        for (int i = 0; i < 200 && panel.currentPanelState != PanelAlign::PanelState::shownNow; ++i)
            t.Step();
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_EQ(panel.currentPanelState, PanelAlign::PanelState::shownNow);
    }
    std::vector<FingerTutorialObj*> Fingers() { return t->FindObjectsOfType<FingerTutorialObj>(); }
    template <class T>
    T* Finger() {
        auto fingers = t->FindObjectsOfType<T>();
        return fingers.empty() ? nullptr : fingers.front();
    }

    // Set by BuildScene and owned by the scene, not the fixture: after the scene is replaced these
    // pointers are stale until BuildScene runs again.
    Character* character = nullptr;
    DecorItem* wornHair = nullptr;
    PanelAlign* hairPanel = nullptr;
    PanelAlign* hatPanel = nullptr;
    PanelAlign* shoePanel = nullptr;
    std::vector<Transform*> buttons;
    TutorialController* tutorial = nullptr;
};

// The two waits stop one frame before and one frame after the full second. Which button is picked
// is left open, so any of the three will do. Five repeats make six taps, over after 6 x 0.5 = 3 s.
TEST_F(TutorialControllerTest, ASecondAfterTheStartAFingerTapsOneOfTheChancesSixTimes) {
    BuildScene();
    t.StepSeconds(0.95f);
    EXPECT_TRUE(Fingers().empty());
    t.StepSeconds(0.1f);
    FingerTap* tap = Finger<FingerTap>();
    ASSERT_NE(tap, nullptr);
    EXPECT_THAT(buttons, ::testing::Contains(tap->transform().parent()));
    EXPECT_EQ(tap->transform().position(), tap->transform().parent()->position());
    EXPECT_EQ(tap->transform().localScale(), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(tap->loopCycle(), 5);
    t.StepSeconds(3.0f);
    EXPECT_TRUE(Fingers().empty());
}

struct ChancesCase {
    std::string name;
    std::vector<int> destroyed;  // buttons gone before the hint
    bool nullEntry;              // an entry that was never set
    bool expectHint;
};

class TutorialChancesTest : public TutorialControllerTest,
                            public ::testing::WithParamInterface<ChancesCase> {};

TEST_P(TutorialChancesTest, TheTapHintSkipsEntriesThatAreGone) {
    const ChancesCase& c = GetParam();
    BuildScene();
    if (c.nullEntry) tutorial->list_Chances.insert(tutorial->list_Chances.begin(), nullptr);
    // list_Chances keeps its entries for destroyed buttons, so the controller itself has to sort
    // them out before it picks.
    for (int i : c.destroyed)
        t->Destroy(buttons[static_cast<std::size_t>(i)]->sceneObject());
    t.StepSeconds(1.05f);
    FingerTap* tap = Finger<FingerTap>();
    EXPECT_EQ(tap != nullptr, c.expectHint);
    if (tap != nullptr) {
        // Button_C is the survivor in the one case that expects a hint; a case that leaves another
        // button needs this line changed.
        EXPECT_EQ(tap->transform().parent(), buttons[2]);
    }
    EXPECT_THAT(t.engineLines(), ::testing::Not(::testing::Contains(::testing::HasSubstr("FingerTutorial"))));
}

INSTANTIATE_TEST_SUITE_P(Chances, TutorialChancesTest,
                         ::testing::Values(ChancesCase{"one left among the gone", {0, 1}, true, true},
                                           ChancesCase{"all gone", {0, 1, 2}, false, false},
                                           ChancesCase{
                                               "all gone and an empty entry", {0, 1, 2}, true, false}),
                         platform::testing::NamedBy(&ChancesCase::name));

TEST_F(TutorialControllerTest, AnEmptyListShowsNoTapHint) {
    BuildScene();
    tutorial->list_Chances.clear();
    t.StepSeconds(2.0f);
    EXPECT_TRUE(Fingers().empty());
}

TEST_F(TutorialControllerTest, AShownPanelOfAWornKindDragsOneOfItsFirstItemsOntoTheWornItemOnce) {
    BuildScene();
    tutorial->list_Chances.clear();
    Show(*hairPanel);
    FingerDragAndDrop* drag = Finger<FingerDragAndDrop>();
    ASSERT_NE(drag, nullptr);
    const std::string from = drag->startPos()->name();
    // The panel has four items but the drag may start from the first three only, so Item3 must not
    // turn up.
    EXPECT_THAT(from, ::testing::AnyOf("Panel_Hair_Item0", "Panel_Hair_Item1", "Panel_Hair_Item2"));
    EXPECT_EQ(drag->finishPos(), &wornHair->transform());
    EXPECT_EQ(drag->loopCycle(), 3);
    EXPECT_EQ(drag->speed(), 2.0f);
    EXPECT_EQ(drag->transform().localScale(), Vector3(0.3f, 0.3f, 0));
    EXPECT_TRUE(tutorial->isShownOnPanel);

    hairPanel->HidePanel();
    Show(*hatPanel);
    Show(*hairPanel);
    EXPECT_EQ(t->FindObjectsOfType<FingerDragAndDrop>().size(), 1u);
}

TEST_F(TutorialControllerTest, PanelsOfKindsNotWornInViewLeaveTheDragHintForALaterPanel) {
    BuildScene();
    Show(*hatPanel);   // nothing worn of the kind
    Show(*shoePanel);  // worn, but out of view
    EXPECT_EQ(Finger<FingerDragAndDrop>(), nullptr);
    // The flag is set only when a drag is really shown, so panels without a match do not use it
    // up.
    EXPECT_FALSE(tutorial->isShownOnPanel);
    Show(*hairPanel);
    EXPECT_NE(Finger<FingerDragAndDrop>(), nullptr);
}

// With fewer items than the three that may be chosen from, the choice has to stop at the panel's
// own count.
TEST_F(TutorialControllerTest, APanelWithOneItemDragsFromIt) {
    BuildScene();
    PanelAlign& single = Panel("Panel_Single", DecType::Hair, *t->FindObject("Panels"), 1);
    Show(single);
    ASSERT_NE(Finger<FingerDragAndDrop>(), nullptr);
    EXPECT_EQ(Finger<FingerDragAndDrop>()->startPos()->name(), "Panel_Single_Item0");
}

TEST_F(TutorialControllerTest, EveryVisitShowsBothHintsAgain) {
    // The scene change would otherwise take the camera with it, and the second visit needs one:
    // worn items count only when in view.
    t.camera().sceneObject().SetSurvivesSceneChanges(true);
    BuildScene();
    Show(*hairPanel);
    ASSERT_TRUE(tutorial->isShownOnPanel);
    t->ReplaceActiveScene(t->NewScene("Again"));
    t.Step();
    buttons.clear();
    BuildScene();
    // The flag belongs to the controller, and the new scene has a new one.
    EXPECT_FALSE(tutorial->isShownOnPanel);
    t.StepSeconds(1.05f);
    EXPECT_NE(Finger<FingerTap>(), nullptr);
    Show(*hairPanel);
    EXPECT_NE(Finger<FingerDragAndDrop>(), nullptr);
}

// Once the shown item is on the character, or the worn one is off, the finger would drag the
// other way: it goes.
class TutorialDragEndTest : public TutorialControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialDragEndTest, TheDragHintEndsOnceItsItemIsPutOnOrTheWornOneTakenOff) {
    BuildScene();
    Show(*hairPanel);
    FingerDragAndDrop* drag = Finger<FingerDragAndDrop>();
    ASSERT_NE(drag, nullptr);
    // A drag left alone must last, so that its end below can be put down to the change of parent.
    t.Step(3);
    ASSERT_EQ(Finger<FingerDragAndDrop>(), drag);
    // What is worn shows in the parent: true moves the dragged item under the character, false
    // moves the worn one into the panel.
    if (GetParam()) {
        drag->startPos()->SetParent(wornHair->transform().parent());
    } else {
        wornHair->transform().SetParent(&hairPanel->transform());
    }
    t.Step(2);
    EXPECT_EQ(Finger<FingerDragAndDrop>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ends, TutorialDragEndTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "ItemPutOn" : "WornItemTakenOff";
                         });

class TutorialWithoutFingerTest : public TutorialControllerTest {
  protected:
    TutorialWithoutFingerTest() : TutorialControllerTest(false) {}
};

// The wait covers the tap, due at 1 s, and the panel covers the drag, so both hints are tried
// without a template.
TEST_F(TutorialWithoutFingerTest, WithoutAFingerTemplateNothingIsShown) {
    BuildScene();
    t.StepSeconds(1.5f);
    Show(*hairPanel);
    EXPECT_TRUE(Fingers().empty());
    EXPECT_THAT(t.engineLines(), ::testing::Contains(::testing::HasSubstr("has no finger template")));
}

}  // namespace
}  // namespace game
