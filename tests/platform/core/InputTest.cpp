/*
 * Events are queued first and become visible only when BeginFrame takes them in, so the tests
 * repeat one pattern: queue, begin a frame, read. They follow buttons, keys and touches through
 * their phases, then the claim that hides a press from ordinary readers, the switch for debug
 * keys, and the names of keys.
 */
#include <gtest/gtest.h>

#include "platform/core/Input.h"

namespace platform {
namespace {

TEST(InputTest, PointerWentDownAndUpHoldForOneFrameEach) {
    Input in;
    in.QueuePointerDown(0, {10, 20});
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_EQ(in.mousePosition(), (Vector3{10, 20, 0}));

    in.QueuePointerMove({30, 40});
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));

    in.QueuePointerUp(0, {30, 40});
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));

    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonUp(0));
}

// Both edges fall into one frame. Down and up must each be reported although the button is no
// longer held, or a quick tap would be lost.
TEST(InputTest, TapWithinOneFrameIsSeenAsDownAndUp) {
    Input in;
    in.QueuePointerDown(0, {1, 1});
    in.QueuePointerUp(0, {1, 1});
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST(InputTest, KeysAndTouchesMoveThroughTheirPhases) {
    Input in;
    in.QueueKeyDown(Key::Z);
    in.QueueTouch(3, TouchPhase::Began, {5, 5});
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Z));
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);

    in.QueueTouch(3, TouchPhase::Moved, {8, 9});
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyDown(Key::Z));
    EXPECT_TRUE(in.GetKey(Key::Z));
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The change since the last frame: (8,9) minus (5,5) is (3,4).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vector2{3, 4}));

    in.QueueTouch(3, TouchPhase::Ended, {8, 9});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame so that its end can be read, and the next frame
    // drops it.
    in.BeginFrame();
    EXPECT_EQ(in.touchCount(), 0);
}

// A press claimed by the UI is seen by nothing else from its press to its release; the next press
// is everyone's again unless claimed anew.
TEST(InputTest, AClaimedPressReadsAsNoPressUntilItEnds) {
    Input in;
    in.QueuePointerDown(0, {10, 20});
    in.BeginFrame();
    // The claim comes after BeginFrame and works at once, within the frame that already shows the
    // press.
    in.SetPressClaimed(true);
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_TRUE(in.ButtonAsItIs(0).down) << "the UI still reads it";
    EXPECT_EQ(in.mousePosition(), (Vector3{10, 20, 0}));

    // Nothing is queued, so this checks that the claim lasts beyond the frame in which it was
    // made.
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_TRUE(in.ButtonAsItIs(0).held);
    in.QueuePointerUp(0, {10, 20});
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    EXPECT_TRUE(in.ButtonAsItIs(0).up);

    in.QueuePointerDown(0, {30, 40});
    in.BeginFrame();
    EXPECT_FALSE(in.pressClaimed());
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_FALSE(in.GetMouseButtonDown(1)) << "other buttons are read as they are";
}

TEST(InputTest, DebugKeysActOnlyWhenTurnedOn) {
    Input in;
    in.QueueKeyDown(Key::Z);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Z));
    EXPECT_FALSE(in.GetDebugKeyDown(Key::Z));
    // No new frame is needed: the same press becomes readable as soon as the switch is on.
    in.SetDebugKeys(true);
    EXPECT_TRUE(in.GetDebugKeyDown(Key::Z));
}

TEST(InputTest, KeyNamesRoundTrip) {
    for (Key k : {Key::A, Key::Z, Key::Alpha1, Key::F12, Key::Space})
        EXPECT_EQ(KeyFromName(KeyName(k)), k);
    EXPECT_FALSE(KeyFromName("NoSuchKey").has_value());
}

}  // namespace
}  // namespace platform
