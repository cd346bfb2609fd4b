/*
 * Drives a press, a carry and a release through the simulated world and checks when a dragged
 * element's group, layer name and sprite order change. A pick-up raises the group from 0 to 1 and
 * names the layer "UI". A rejected drop undoes this in stages, while an accepted one keeps the
 * lift until ReturnLayer is called, or drops it on release if the worker's flag says so. The last
 * two tests leave out a neighbour component or the controller and expect a logged line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LayerFixture.h"
#include "input/MouseDrag.h"
#include "platform/physics/BoxCollider2D.h"
#include "ui/MouseDrag_LayerWorker.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A hat that can be dragged, at the top of the screen, and a plain element below it.
class LayerDragLiftTest : public ::testing::Test, public testing::LayerFixture {
  protected:
    // The hat stays inactive until its components and the worker's flags are set, so they wake up
    // with the final values. MouseDrag::curSelected is class-wide, so a selection left by an
    // earlier test has to be cleared first.
    explicit LayerDragLiftTest(bool returnDefLayerNameOnTouchUp = false) {
        MouseDrag::curSelected = nullptr;
        layers = &MakeController();
        platform::SceneObject& o = t.Create("Hat", {0, 2, 0});
        o.SetActive(false);
        o.AddComponent<platform::SpriteRenderer>();
        o.AddComponent<platform::BoxCollider2D>();
        drag = &o.AddComponent<MouseDrag>();
        drag->isDragEnabled = true;
        hat = &o.AddComponent<LayerElement>();
        worker = &o.AddComponent<MouseDrag_LayerWorker>();
        worker->changeLayerNameToUIWhileDrag = true;
        worker->returnDefLayerNameOnTouchUp = returnDefLayerNameOnTouchUp;
        o.SetActive(true);
        peer = &MakeElement("Peer", 0);
        t.Step();
    }

    // Must run before the release: the handler marks the item as staying while OnSTouchUp is being
    // raised. The subscription is stored in the fixture so that it lasts beyond this call.
    void AcceptDrops() {
        accept =
            MouseDrag::OnSTouchUp.Subscribe([](MouseDrag& d, const MouseDrag::Hits&) { d.SetStay(true); });
    }
    // Picks the hat up and carries it away, still held.
    void PickUpAndCarry() {
        // The press gets a frame of its own before the pointer moves, so the hat is picked up at
        // its own position and then carried.
        t.PointerDownAt({0, 2});
        t.Step();
        t.PointerMoveAt({3, 3});
        t.Step();
    }

    LayerController* layers;
    MouseDrag* drag;
    LayerElement* hat;
    MouseDrag_LayerWorker* worker;
    LayerElement* peer;
    platform::Subscription accept;
};

TEST_F(LayerDragLiftTest, PickingUpLiftsTheElementAGroupAtOnceAndReleaseRestoresItStepByStep) {
    ASSERT_EQ(OrderOf(*hat), 0);
    t.Step();  // the next periodic refresh is four frames away
    t.PointerDownAt({0, 2});
    t.Step();
    EXPECT_EQ(hat->sortLayer, 1);
    // A group is worth 100 orders: the hat was at 0 in group 0, so in group 1 it gets 100 + 0.
    EXPECT_EQ(OrderOf(*hat), 100);
    EXPECT_EQ(OrderOf(*peer), 0);
    EXPECT_EQ(SpriteOf(*hat).sortingLayerName, "UI");

    // Released away from anything that accepts it: the group is back at once, the orders follow
    // with the next periodic refresh, and the layer name once the hat is home.
    t.PointerMoveAt({3, 3});
    t.Step();
    t.PointerUpAt({3, 3});
    t.Step();
    EXPECT_EQ(hat->sortLayer, 0);
    EXPECT_EQ(hat->sortLayerName, "UI");
    EXPECT_EQ(OrderOf(*hat), 100);
    t.StepSeconds(0.6f);
    EXPECT_FALSE(drag->IsBack());
    EXPECT_EQ(hat->sortLayerName, "Default");
    EXPECT_EQ(OrderOf(*hat), 0);
    EXPECT_EQ(SpriteOf(*hat).sortingLayerName, "Default");
}

TEST_F(LayerDragLiftTest, StayingDropKeepsTheLiftUntilTheLayerIsReturned) {
    AcceptDrops();
    PickUpAndCarry();
    t.PointerUpAt({3, 3});
    t.Step();
    t.StepSeconds(1.0f);
    EXPECT_EQ(hat->sortLayer, 1);
    EXPECT_EQ(OrderOf(*hat), 100);

    // A release raised while nothing is held changes nothing.
    drag->SetEnableDisableDrag(false, true);
    // The hat was already let go, so switching dragging off must not run the restore a second time
    // and take the group from 1 back to 0.
    EXPECT_EQ(hat->sortLayer, 1);

    worker->ReturnLayer();
    EXPECT_EQ(hat->sortLayer, 0);
    EXPECT_EQ(hat->sortLayerName, "Default");
}

class LayerDragLiftRestoreOnTouchUpTest : public LayerDragLiftTest {
  protected:
    // The flag goes through the base constructor because the hat is activated there; by the time
    // this body runs the worker is already awake.
    LayerDragLiftRestoreOnTouchUpTest() : LayerDragLiftTest(true) {}
};

TEST_F(LayerDragLiftRestoreOnTouchUpTest, StayingDropGivesBackGroupAndLayerNameOnRelease) {
    AcceptDrops();
    PickUpAndCarry();
    ASSERT_EQ(hat->sortLayerName, "UI");
    t.PointerUpAt({3, 3});
    t.Step();
    EXPECT_EQ(hat->sortLayer, 0);
    EXPECT_EQ(hat->sortLayerName, "Default");
}

TEST(LayerDragLiftParts, WorkerWithoutItsNeighboursSaysWhatIsMissingAndStaysQuiet) {
    testing::LayerFixture f;
    platform::SceneObject& o = f.t.Create("Lonely");
    o.AddComponent<platform::BoxCollider2D>();
    o.AddComponent<MouseDrag>().isDragEnabled = true;
    // There is no LayerElement here, and the message is expected before the first frame. The drag
    // and the waiting that follow run the press, move and return paths with that neighbour absent.
    o.AddComponent<MouseDrag_LayerWorker>();
    EXPECT_THAT(f.t.engineLines(), Contains(HasSubstr("needs a LayerElement on the same object")));
    f.t.Step();
    f.t.DragAt({0, 0}, {2, 0}, 3);
    f.t.StepSeconds(1.0f);
}

TEST(LayerDragLiftParts, LiftWithoutAControllerInTheSceneIsReported) {
    testing::LayerFixture f;
    platform::SceneObject& o = f.t.Create("Hat");
    o.AddComponent<platform::SpriteRenderer>();
    o.AddComponent<platform::BoxCollider2D>();
    o.AddComponent<MouseDrag>().isDragEnabled = true;
    auto& element = o.AddComponent<LayerElement>();
    o.AddComponent<MouseDrag_LayerWorker>();
    f.t.Step();
    f.t.PointerDownAt({0, 0});
    f.t.Step();
    // The group is the element's own field and rises even with no controller; it is the lookup of
    // the controller that gets reported.
    EXPECT_EQ(element.sortLayer, 1);
    EXPECT_THAT(f.t.engineLines(), Contains(HasSubstr("found no LayerController")));
}

}  // namespace
}  // namespace game
