/*
 * Checks that a list stops scrolling while the finger swipes across its direction and scrolls
 * again after the release. Build makes a swipe detector, a canvas and a scroll view under the
 * controller; SwipeFrom then drives the pointer, and the tests read whether the scroll view is
 * enabled. The controller takes its direction from the view's two flags, so these must be set
 * before it becomes active. Wrong set-ups are recognised by the game's log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "input/Swipe.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiImage.h"
#include "support/TestWorld.h"
#include "ui/ScrollerPanelController.h"

namespace game {
namespace {

using platform::Vector2;
using ::testing::ElementsAre;

// A scroll view filling the left half of an overlay canvas, below a scroller controller.
class ScrollerPanelControllerTest : public ::testing::Test {
  protected:
    void Build(bool horizontal, bool vertical) {
        t.Make<Swipe>("Swipe");
        platform::SceneObject& canvas = t.Create("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::GraphicRaycaster>();
        canvas.AddComponent<platform::Canvas>();
        platform::SceneObject& holder = t.Create("Scroller", {}, &canvas.transform());
        // Inactive until the scroll view and its flags are ready, since the controller is switched
        // on together with this object.
        holder.SetActive(false);
        holder.AddComponent<platform::RectTransform>();
        platform::SceneObject& view = t.Create("Items", {}, &holder.transform());
        auto& rect = view.AddComponent<platform::RectTransform>();
        rect.sizeDelta = {400, 600};
        // The view is 400 wide and its centre is moved 200 to the left, so it covers screen x from
        // 0 to 400. The point (200, 300) is its middle and (600, 300) lies outside.
        rect.anchoredPosition = {-200, 0};
        view.AddComponent<platform::UiImage>();
        scroll = &view.AddComponent<platform::ScrollView>();
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        controller = &holder.AddComponent<ScrollerPanelController>();
        holder.SetActive(true);
        t.Step();
    }
    // Presses at a point and moves the pointer by the offset, holding it.
    void SwipeFrom(Vector2 at, Vector2 by) {
        // Does not release the pointer; a test that needs the release calls PointerUp itself.
        t.PointerDown(at);
        t.Step();
        t.PointerMove(at + by * 0.5f);
        t.Step();
        t.PointerMove(at + by);
        t.Step();
    }

    platform::testing::TestWorld t;
    platform::ScrollView* scroll = nullptr;
    ScrollerPanelController* controller = nullptr;
};

TEST_F(ScrollerPanelControllerTest, ASwipeAcrossAVerticalListStopsItsScrollingUntilTheRelease) {
    Build(false, true);
    EXPECT_EQ(controller->currentScrollType, ScrollerPanelController::ScrollType::vertical);
    SwipeFrom({200, 300}, {60, 0});
    EXPECT_FALSE(scroll->enabled());
    // Two moves in the same direction give one swipe line.
    EXPECT_THAT(t.gameLines(), ElementsAre("Swipe_OnSwipeRight"));
    t.PointerUp({260, 300});
    t.Step();
    EXPECT_TRUE(scroll->enabled());

    // A sideways drift of 3 against 60 upwards still counts as vertical, so the list keeps
    // scrolling.
    SwipeFrom({200, 300}, {3, 60});  // along the list
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(ScrollerPanelControllerTest, ASwipeAwayFromTheUiChangesNothing) {
    Build(false, true);
    SwipeFrom({600, 300}, {-60, 0});
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(ScrollerPanelControllerTest, AListThatScrollsBothWaysIsReportedAndTreatedAsHorizontal) {
    Build(true, true);
    EXPECT_THAT(t.gameLines(), ElementsAre("НЕПРАВИЛЬНО ЗАДАНЫ ПАРАМЕТРЫ СКРОЛЛЕРА"));
    EXPECT_EQ(controller->currentScrollType, ScrollerPanelController::ScrollType::horizontal);
    // Mostly vertical, so it runs across a list taken as horizontal and stops it.
    SwipeFrom({200, 300}, {3, -60});
    EXPECT_FALSE(scroll->enabled());
}

// Uses another suite name than the fixture's, because GoogleTest does not allow TEST and TEST_F in
// one suite. The line is logged as the controller is made, without a step.
TEST(ScrollerPanelController, WithoutAScrollViewBelowItSaysSo) {
    platform::testing::TestWorld t;
    t.Make<ScrollerPanelController>("Scroller");
    EXPECT_THAT(t.gameLines(), ElementsAre("Во Вложенных объектах нет панели!"));
}

}  // namespace
}  // namespace game
