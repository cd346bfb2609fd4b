/*
 * Checks how Swipe turns raw pointer input into swipes, taps and long holds. Input is given in
 * screen pixels, frames are stepped, and GestureLog lists the static Swipe events in the order
 * they arrived, so the tests can compare whole sequences rather than single calls. The
 * table-driven test covers the direction sectors, the others cover the timing and distance rules
 * that tell a fast tap, a long tap and a swipe apart, and the last one takes the angle function
 * alone.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "input/Swipe.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using platform::Vector2;
using platform::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records every gesture event by name, with the frame it came in.
class GestureLog {
  public:
    explicit GestureLog(platform::World& world) : world_(world) {
        Watch(Swipe::OnSwipeUp, "Up");
        Watch(Swipe::OnSwipeDown, "Down");
        Watch(Swipe::OnSwipeLeft, "Left");
        Watch(Swipe::OnSwipeRight, "Right");
        Watch(Swipe::OnSwipeAnyDir, "AnyDir");
        Watch(Swipe::OnSwipeMouseDown, "MouseDown");
        Watch(Swipe::OnSwipeMouseUP, "MouseUP");
        Watch(Swipe::OnMouseClickUpLong, "ClickUpLong");
        Watch(Swipe::OnMouseClickUpFast, "ClickUpFast");
        Watch(Swipe::OnUpdateLongHoldBeforeSwipe, "LongHold");
    }
    std::vector<std::string> events;
    std::vector<std::string> directions() const {
        std::vector<std::string> out;
        for (const auto& e : events) {
            if (e == "Up" || e == "Down" || e == "Left" || e == "Right") out.push_back(e);
        }
        return out;
    }

  private:
    void Watch(Swipe::DoSwipe& e, std::string name) {
        tokens_.push_back(e.Subscribe([this, name] { events.push_back(name); }));
    }
    // Events that carry a position are logged with the frame number, so a test can check the frame
    // as well as the order; the four directions carry none and are logged bare.
    void Watch(Swipe::DoSwipePos& e, std::string name) {
        tokens_.push_back(e.Subscribe([this, name](Vector3) {
            events.push_back(name + "@" + std::to_string(world_.time().frameCount()));
        }));
    }
    platform::World& world_;
    std::vector<platform::Subscription> tokens_;
};

class SwipeTest : public ::testing::Test {
  protected:
    // An eighth of a second is exact in binary, so held times such as 0.25 and 0.375 add up
    // without rounding and a time limit is crossed in a predictable frame.
    explicit SwipeTest(float frameSeconds = 0.125f) : t(frameSeconds) {}
    platform::testing::TestWorld t;
    Swipe& swipe = t.Make<Swipe>("Swipe");
    GestureLog log{t.world()};
    const Vector2 start{400, 300};
};

struct SectorCase {
    float dx, dy;
    float rightSens, leftSens;
    std::vector<std::string> expected;
};

class SwipeSectorTest : public SwipeTest, public ::testing::WithParamInterface<SectorCase> {};

TEST_P(SwipeSectorTest, MovementNamesTheSwipeOfItsSector) {
    const SectorCase c = GetParam();
    swipe.rightAngleSens = c.rightSens;
    swipe.leftAngleSens = c.leftSens;
    t.PointerDown(start);
    t.Step();
    t.PointerMove({start.x + c.dx, start.y + c.dy});
    t.Step();
    EXPECT_EQ(log.directions(), c.expected);
}

using V = std::vector<std::string>;
// The angle follows from the movement: (20, 30) rises at 56 degrees, past the 45 of the right
// sector, and is Up. (10, 11) rises at 48 degrees, yet with a right sector of 80 it is Right,
// although 10 pixels sideways on their own, as in (10, 0), name nothing.
INSTANTIATE_TEST_SUITE_P(Sectors, SwipeSectorTest,
                         ::testing::Values(
                             // mostly horizontal, past the 10-pixel edge
                             SectorCase{11, 2, 45, 45, V{"Right"}}, SectorCase{10, 0, 45, 45, V{}},
                             SectorCase{10.5f, 0, 45, 45, V{"Right"}}, SectorCase{20, 30, 45, 45, V{"Up"}},
                             SectorCase{20, -30, 45, 45, V{"Down"}}, SectorCase{-20, 5, 45, 45, V{"Left"}},
                             SectorCase{-10, 0, 45, 45, V{}}, SectorCase{-20, 30, 45, 45, V{"Up"}},
                             SectorCase{-20, -30, 45, 45, V{"Down"}},
                             // between sectors when they do not meet at the diagonal
                             SectorCase{20, 20, 30, 45, V{}},
                             // mostly vertical
                             SectorCase{0, 200, 45, 45, V{}}, SectorCase{5, 20, 45, 45, V{"Up"}},
                             SectorCase{-5, 20, 45, 45, V{"Up"}}, SectorCase{5, -20, 45, 45, V{"Down"}},
                             SectorCase{-5, -20, 45, 45, V{"Down"}}, SectorCase{10, 11, 80, 45, V{"Right"}},
                             // within a degree of the vertical only up-and-right still counts
                             SectorCase{0.1f, 50, 45, 45, V{"Up"}}, SectorCase{-0.1f, 50, 45, 45, V{}},
                             SectorCase{0.1f, -50, 45, 45, V{}}, SectorCase{-0.1f, -50, 45, 45, V{}}),
                         [](const auto& p) {
                             const auto& c = p.param;
                             return platform::testing::CaseName(
                                 p.index, fmt::format("move {:g} {:g} sectors {:g} {:g}", c.dx, c.dy,
                                                      c.rightSens, c.leftSens));
                         });

TEST_F(SwipeTest, QuickTapRaisesPressThenReleaseAndFastTap) {
    t.PointerDown(start);
    t.Step();
    t.PointerUp(start);
    t.Step();
    EXPECT_THAT(log.events, ElementsAre("MouseDown@1", "MouseUP@2", "ClickUpFast@2"));
}

TEST_F(SwipeTest, LongHoldIsReportedEveryFramePastTheLimitAndEndsAsLongTap) {
    t.PointerDown(start);
    // Frame 2 reaches 0.25 s and reports nothing, frame 3 reaches 0.375 s and does, so the limit
    // lies between them; the release in frame 5 adds no further hold report.
    t.Step(4);  // held for 0.125, 0.25, 0.375, 0.5 s
    t.PointerUp(start);
    t.Step();
    EXPECT_THAT(log.events,
                ElementsAre("MouseDown@1", "LongHold@3", "LongHold@4", "MouseUP@5", "ClickUpLong@5"));
}

TEST_F(SwipeTest, OneSwipePerPressAndTheLongHoldStopsAfterIt) {
    t.PointerDown(start);
    t.Step(3);
    t.PointerMove({start.x + 11, start.y + 2});
    t.Step();
    t.PointerMove({start.x + 80, start.y});
    t.Step(2);
    // Frame 4 still reports the hold before it names the swipe. The move to 80 pixels stays silent
    // because the press has used up its swipe.
    EXPECT_THAT(log.events, ElementsAre("MouseDown@1", "LongHold@3", "LongHold@4", "Right", "AnyDir@4"));
}

TEST_F(SwipeTest, SwipeThatComesBackAlsoEndsAsATap) {
    t.PointerDown(start);
    t.Step();
    t.PointerMove({start.x + 30, start.y});
    t.Step();
    t.PointerMove({start.x + 5, start.y});  // 5 pixels: 0.083 world units from the press
    // The move back and the release fall in one frame. The tap rule looks at the distance from
    // press to release, here 5 pixels, not at the 30 reached in between.
    t.PointerUp({start.x + 5, start.y});
    t.Step();
    EXPECT_THAT(log.events, ElementsAre("MouseDown@1", "Right", "AnyDir@2", "MouseUP@3", "ClickUpFast@3"));
}

TEST_F(SwipeTest, ReleaseFarFromThePressIsNoTap) {
    t.PointerDown(start);
    t.Step();
    // Seven pixels are too few for a swipe and too many for a tap, so only the press and the
    // release are heard.
    t.PointerUp({start.x + 7, start.y});  // 0.117 world units
    t.Step();
    EXPECT_THAT(log.events, ElementsAre("MouseDown@1", "MouseUP@2"));
}

TEST(SwipeAngleTest, IsTheOneArgumentArctangentOfTheSlope) {
    EXPECT_NEAR(Swipe::GetAngle({0, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    EXPECT_NEAR(Swipe::GetAngle({0, 0, 0}, {-1, 1, 0}), -45.0f, 1e-4f);  // left is not told from right
    EXPECT_NEAR(Swipe::GetAngle({0, 0, 0}, {0, 5, 0}), 90.0f, 1e-4f);
    // Equal points give 0 / 0, which is NaN, and a < or > test against NaN is false.
    EXPECT_TRUE(std::isnan(Swipe::GetAngle({3, 3, 0}, {3, 3, 0})));
}

}  // namespace
}  // namespace game
