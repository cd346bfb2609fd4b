/*
 * Starts moves, turns, scalings and colour fades through TransformExtender and checks both the
 * scene objects and the TransformItem that keeps the state of the animations. A starting call
 * takes the first step itself and returns the item, whose flags isInMoveNow, isInRotateNow,
 * isInScaleNow and isInColorLerpNow tell what is still running. The tests then step frames until a
 * flag drops; the end is often noticed one frame after the last step, which the expected frame
 * counts include. Different kinds of animation run side by side on one object, while a second move
 * replaces the first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/TestWorld.h"
#include "util/ColorLimit.h"
#include "util/TransformExtender.h"

namespace game {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Frames of 0.1 s: an eased step at speed 5 covers half the remaining way.
// Every test starts inside a running game: one frame has passed, so a start's first step moves.
class TransformItemTest : public ::testing::Test {
  protected:
    TransformItemTest() { t.Step(); }

    SceneObject& SpriteObject(const std::string& name, Color color, Transform* parent = nullptr) {
        SceneObject& o = t.Create(name, {}, parent);
        o.AddComponent<platform::SpriteRenderer>().color = color;
        return o;
    }
    static Color ColorOf(const SceneObject& o) { return o.GetComponent<platform::SpriteRenderer>()->color; }

    // Steps until the flag drops (or the frames run out); the frames it took.
    int FramesUntil(const bool& flag, int limit = 200) {
        int frames = 0;
        // The flag is a reference to the item's own field, so the loop sees it change during Step;
        // a copy would always run to the limit. A flag that is already down gives 0 frames, and a
        // result equal to the limit may mean that it never dropped.
        while (flag && frames < limit) {
            t.Step();
            ++frames;
        }
        return frames;
    }

    platform::testing::TestWorld t;
};

TEST_F(TransformItemTest, MoveToAPointEasesInTheFlatPlaneAndCompletesOnce) {
    SceneObject& box = t.Create("Box", {0, 0, 3});
    std::vector<std::string> journal;
    // The callback notes the flag as it finds it, so a plain "done" proves that isInMoveNow is
    // cleared before the callback runs.
    TransformItem* item = TransformExtender::MoveTo(
        &box.transform(), Vector3{8, 4, 5}, 5.0f,
        [&](TransformItem& ti) { journal.push_back(ti.isInMoveNow ? "done while busy" : "done"); });
    ASSERT_NE(item, nullptr);
    // The first step is taken at once: half the way, and the depth goes to 0.
    EXPECT_EQ(box.transform().position(), (Vector3{4, 2, 0}));
    EXPECT_TRUE(item->isInMoveNow);
    t.Step();
    EXPECT_EQ(box.transform().position(), (Vector3{6, 3, 0}));
    // Halving 8.94 units to within 0.005 takes 11 halvings; the end is seen at the next resume.
    EXPECT_EQ(FramesUntil(item->isInMoveNow), 10);
    EXPECT_THAT(journal, ElementsAre("done"));
    EXPECT_LE(std::hypot(box.transform().position().x - 8, box.transform().position().y - 4), 0.005f);
    t.Step(5);
    EXPECT_THAT(journal, ElementsAre("done"));
}

TEST_F(TransformItemTest, ASecondMoveReplacesTheFirstAndOnlyItsCallbackRuns) {
    SceneObject& box = t.Create("Box");
    std::vector<std::string> journal;
    TransformExtender::MoveTo(&box.transform(), Vector3{5, 0, 0}, 5.0f,
                              [&](TransformItem&) { journal.push_back("first"); });
    TransformItem* item = TransformExtender::MoveTo(&box.transform(), Vector3{0, 5, 0}, 5.0f,
                                                    [&](TransformItem&) { journal.push_back("second"); });
    // A colour fade runs beside the move.
    SpriteObject("Look", Color::white(), &box.transform());
    // Speed 0.5 takes 0.05 off the alpha per step, twenty steps in all, while the move needs ten
    // halvings to bring 5 units under 0.005. The fade is therefore still running when the move
    // ends.
    TransformExtender::LerpColor(&box.transform(), 0.0f, 0.5f);
    FramesUntil(item->isInMoveNow);
    EXPECT_THAT(journal, ElementsAre("second"));
    EXPECT_NEAR(box.transform().position().y, 5.0f, 0.005f);
    EXPECT_TRUE(item->isInColorLerpNow);
}

TEST_F(TransformItemTest, EveryHandlerRunsOncePerEndOfAMoveOffTheScreen) {
    SceneObject& box = t.Create("Box", {0, 2, 0});
    TransformItem* item = TransformExtender::GetTI(&box.transform());
    int calls = 0;
    // Added once and counted over three moves: a handler on the item's list stays there after a
    // move has ended, so adding it again before each move would multiply the calls.
    TransformExtender::OnComplete(item, [&](TransformItem&) { ++calls; });
    for (int end = 1; end <= 3; ++end) {
        // Back to the start, or the next move would begin where it is meant to end.
        box.transform().SetPosition({0, 2, 0});
        TransformExtender::GetOutOsScreenLeft(&box.transform(), 5.0f);
        FramesUntil(item->isInMoveNow);
        EXPECT_EQ(calls, end);
    }
    // The camera sees 800 x 600 pixels, 10 units high: its left edge is at -6.67.
    EXPECT_NEAR(box.transform().position().x, -6.6667f - 20.0f, 0.005f);
    EXPECT_NEAR(box.transform().position().y, 2.0f, 1e-4f);
}

TEST_F(TransformItemTest, MoveTowardsGoesAtConstantSpeedAndRaisesNothing) {
    SceneObject& box = t.Create("Box");
    SceneObject& goal = t.Create("Goal", {1, 0, 0});
    int calls = 0;
    TransformItem* item = TransformExtender::GetTI(&box.transform());
    TransformExtender::OnComplete(item, [&](TransformItem&) { ++calls; });
    TransformExtender::MoveTowardsTo(&box.transform(), &goal.transform(), 2.0f);
    EXPECT_FLOAT_EQ(box.transform().position().x, 0.2f);
    // A step is 2 * 0.1 = 0.2 units. The call takes the first, four frames take the rest, and the
    // fifth frame sees the arrival and drops the flag.
    EXPECT_EQ(FramesUntil(item->isInMoveNow), 5);
    EXPECT_EQ(box.transform().position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(calls, 0);
}

TEST_F(TransformItemTest, MovesAndTurnsTowardADestroyedTargetEndWithTheirFlagsCleared) {
    SceneObject& box = t.Create("Box");
    // A distant target and low speeds keep all three animations busy until goal is destroyed: at
    // speed 0.5 a step of the move covers only a twentieth of the remaining way.
    SceneObject& goal = t.Create("Goal", {50, 0, 0});
    goal.transform().SetEulerAngles({0, 0, 170});
    goal.transform().SetLocalScale({9, 9, 1});
    int calls = 0;
    TransformItem* item = TransformExtender::MoveTo(&box.transform(), &goal.transform(), 0.5f,
                                                    [&](TransformItem&) { ++calls; });
    TransformExtender::RotateTo(&box.transform(), &goal.transform(), 0.1f);
    TransformExtender::Scale(&box.transform(), &goal.transform(), 0.1f);
    t.Step(2);
    EXPECT_TRUE(item->isInMoveNow && item->isInRotateNow && item->isInScaleNow);
    t->DestroyImmediate(goal);
    t.Step();
    EXPECT_FALSE(item->isInMoveNow || item->isInRotateNow || item->isInScaleNow);
    // A move that loses its target has ended but not completed, so its callback does not run.
    EXPECT_EQ(calls, 0);
    const Vector3 stopped = box.transform().position();
    t.Step(3);
    EXPECT_EQ(box.transform().position(), stopped);
}

TEST_F(TransformItemTest, FallEndsBelowItsFloorAndNeverEndsWithoutOne) {
    SceneObject& stone = t.Create("Stone");
    int calls = 0;
    TransformItem* item =
        TransformExtender::FallDown(&stone.transform(), -1.0f, 3.0f, [&](TransformItem&) { ++calls; });
    // From rest at the origin: y after n steps is -9.8 * 0.01 * n (n + 1) / 2, below -1 at n = 5.
    EXPECT_EQ(FramesUntil(item->isInMoveNow), 4);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(stone.transform().position().y, -1.47f, 1e-4f);

    SceneObject& pebble = t.Create("Pebble");
    // A floor of 0 means no floor. Taken as a height, it would end this fall on the first step,
    // which already goes below 0.
    TransformItem* endless = TransformExtender::FallDown(&pebble.transform(), 0.0f, 3.0f);
    t.Step(100);
    EXPECT_TRUE(endless->isInMoveNow);
    EXPECT_LT(pebble.transform().position().y, -400.0f);
}

TEST_F(TransformItemTest, RotationEndsWhenTheTargetIsTheSameRotationWithTheOtherSign) {
    SceneObject& wheel = t.Create("Wheel");
    // 360 degrees about z is the identity with its sign flipped.
    TransformItem* item = TransformExtender::RotateTo(&wheel.transform(), Vector3{0, 0, 360}, 1.0f);
    t.Step();
    EXPECT_FALSE(item->isInRotateNow);

    TransformExtender::RotateTo(&wheel.transform(), 90.0f, 5.0f);
    EXPECT_LT(FramesUntil(item->isInRotateNow), 50);
    EXPECT_NEAR(wheel.transform().eulerAngles().z, 90.0f, 0.2f);
}

TEST_F(TransformItemTest, ShrinkingSpeedsUpAtOnceGrowingOnlyNearTheEnd) {
    SceneObject& big = t.Create("Big");
    TransformItem* shrink = TransformExtender::Scale(&big.transform(), Vector3{0.5f, 0.5f, 1}, 1.0f);
    // Plain steps of a tenth would still leave 0.5 * 0.9^7 = 0.24 to go after seven steps. Ending
    // on 0.5 within six frames is possible only if the steps grow.
    EXPECT_LE(FramesUntil(shrink->isInScaleNow), 6);
    EXPECT_FLOAT_EQ(big.transform().localScale().x, 0.5f);

    SceneObject& small = t.Create("Small");
    small.transform().SetLocalScale({0, 0, 1});
    TransformExtender::Scale(&small.transform(), Vector3{1, 1, 1}, 1.0f);
    t.Step(9);
    // Ten plain steps of a tenth: 1 - 0.9^10.
    EXPECT_NEAR(small.transform().localScale().x, 1.0f - std::pow(0.9f, 10.0f), 1e-4f);
}

TEST_F(TransformItemTest, AlphaFadeHonoursEachSpritesColorLimit) {
    SceneObject& group = t.Create("Group");
    SceneObject& plain = SpriteObject("Plain", {1, 1, 1, 0}, &group.transform());
    SceneObject& capped = SpriteObject("Capped", {1, 1, 1, 0}, &group.transform());
    capped.AddComponent<ColorLimit>().colorLimit = 0.6f;
    SceneObject& fixed = SpriteObject("Fixed", {1, 1, 1, 0}, &group.transform());
    fixed.AddComponent<ColorLimit>().staticColor = Color{0, 0, 1, 1};
    SceneObject& hidden = SpriteObject("Hidden", {0.5f, 0.5f, 0.5f, 0}, &group.transform());
    hidden.SetActive(false);

    // Alpha rises by 2 * 0.1 = 0.2 a step and reaches 1 in five. Capped stops at 0.6 after three,
    // Fixed turns toward its staticColor, and Hidden is faded although it is inactive.
    TransformItem* item = TransformExtender::LerpColor(&group.transform(), 1.0f, 2.0f);
    EXPECT_EQ(FramesUntil(item->isInColorLerpNow), 5);
    EXPECT_EQ(ColorOf(plain), (Color{1, 1, 1, 1}));
    EXPECT_EQ(ColorOf(capped), (Color{1, 1, 1, 0.6f}));
    EXPECT_EQ(ColorOf(hidden), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Five steps of a fifth of the way toward blue.
    const float left = std::pow(0.8f, 5.0f);
    EXPECT_NEAR(ColorOf(fixed).r, left, 1e-5f);
    EXPECT_NEAR(ColorOf(fixed).b, 1.0f, 1e-5f);
}

TEST_F(TransformItemTest, ASecondAlphaFadeRunsOnFromWhereTheFirstStopped) {
    SceneObject& look = SpriteObject("Look", Color::white());
    TransformExtender::LerpColor(&look.transform(), 0.0f, 1.0f);
    t.Step(2);
    EXPECT_FLOAT_EQ(ColorOf(look).a, 0.7f);
    // Goes on from the 0.7 just reached: 0.8 in the call, 0.9 and 1.0 in the next two frames, and
    // the third frame sees the end.
    TransformItem* item = TransformExtender::LerpColor(&look.transform(), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ColorOf(look).a, 0.8f);
    EXPECT_EQ(FramesUntil(item->isInColorLerpNow), 3);
    EXPECT_FLOAT_EQ(ColorOf(look).a, 1.0f);
}

TEST_F(TransformItemTest, ColourFadeEndsOnItsFirstSpriteAndNeverRaisesTheMoveList) {
    SceneObject& look = SpriteObject("Look", Color::white());
    SceneObject& keep = SpriteObject("Keep", Color::white(), &look.transform());
    // A fade to a full colour leaves this sprite out altogether, whereas in an alpha fade the
    // limit only caps how far the sprite goes.
    keep.AddComponent<ColorLimit>().colorLimit = 0.3f;
    const Color pink{1, 0.4f, 0.7f, 1};
    TransformItem* item = TransformExtender::LerpColor(&look.transform(), pink, 5.0f);
    int calls = 0;
    // Attached while the fade is still running, so it would be in time for the end. The count
    // stays 0 because the end of a colour fade does not raise this list.
    TransformExtender::OnComplete(item, [&](TransformItem&) { ++calls; });
    EXPECT_LT(FramesUntil(item->isInColorLerpNow), 60);
    EXPECT_TRUE(Color::Approximately(ColorOf(look), pink));
    EXPECT_EQ(ColorOf(keep), Color::white());
    EXPECT_EQ(calls, 0);
}

TEST_F(TransformItemTest, UiFadeAndInstantAlphaTouchImagesAndTexts) {
    SceneObject& panel = t.Create("Panel");
    auto& image = panel.AddComponent<platform::UiImage>();
    auto& label = t.Create("Label", {}, &panel.transform()).AddComponent<platform::UiText>();
    TransformItem* item = TransformExtender::LerpColorUI(&panel, 0.0f, 5.0f);
    // A step is 5 * 0.1 = 0.5: the call brings alpha to 0.5, the first frame to 0, and the second
    // frame sees the end.
    EXPECT_EQ(FramesUntil(item->isInColorLerpNow), 2);
    EXPECT_EQ(image.color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(label.color, (Color{1, 1, 1, 0}));
    TransformExtender::SetColorUI(&panel.transform(), 0.25f, 1.0f);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(label.color.a, 0.25f);

    // Texts alone are not faded.
    SceneObject& caption = t.Create("Caption");
    auto& text = caption.AddComponent<platform::UiText>();
    // Without an image both calls only log their line and leave the text's alpha at 1, although
    // texts beside an image are changed.
    TransformExtender::SetColorUI(&caption.transform(), 0.0f, 1.0f);
    TransformExtender::LerpColorUI(&caption, 0.0f, 1.0f);
    EXPECT_EQ(text.color.a, 1.0f);
    EXPECT_THAT(t.gameLines(), ElementsAre(TransformItem::kNoColorsLine, TransformItem::kNoColorsLine));
}

TEST_F(TransformItemTest, ColourOperationsWithoutSpritesSayNothingIsThere) {
    SceneObject& empty = t.Create("Empty");
    TransformExtender::LerpColor(&empty.transform(), 0.0f, 1.0f);
    TransformExtender::LerpColor(&empty.transform(), Color::red(), 1.0f);
    TransformExtender::SetColor(&empty.transform(), 0.0f, 1.0f);
    EXPECT_EQ(t.gameLines(), std::vector<std::string>(3, TransformItem::kNoColorsLine));
}

TEST_F(TransformItemTest, SetColorStopsTheRunningFadeAndSetsAlphaAtOnce) {
    SceneObject& look = SpriteObject("Look", {0.2f, 0.3f, 0.4f, 1});
    TransformExtender::LerpColor(&look.transform(), 0.0f, 1.0f);
    TransformExtender::SetColor(&look.transform(), 0.5f, 1.0f);
    // The fade had brought alpha to 0.9 before SetColor put it at 0.5. If it were still running,
    // these three frames would take off another 0.3.
    t.Step(3);
    EXPECT_EQ(ColorOf(look), (Color{0.2f, 0.3f, 0.4f, 0.5f}));
}

TEST_F(TransformItemTest, AMissingObjectIsReportedWithTheCallStack) {
    EXPECT_EQ(TransformExtender::MoveTo(nullptr, Vector3{1, 1, 0}, 1.0f), nullptr);
    // Even this plain query logs a line for a null transform before it answers false, which makes
    // two lines with the one from MoveTo.
    EXPECT_FALSE(TransformExtender::IsInMoveNow(nullptr));
    const auto lines = t.gameLines();
    // Has to be an ASSERT, which leaves the test on failure, because the lines below index into
    // the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], StartsWith("_from == null\n  at "));
    EXPECT_EQ(t.log().lines()[0].level, platform::LogLevel::Error);
}

}  // namespace
}  // namespace game
