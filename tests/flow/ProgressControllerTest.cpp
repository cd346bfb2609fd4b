/*
 * Checks the level timer with its bar and level text, and the panel for a completed level. The
 * fixture builds a small canvas and a ProgressController; tests start the timer with SetTimer, run
 * frames and watch OnTimeEnded, the bar's scale, the coin count and the text. The level itself is
 * static state, followed into the preferences and the analytics file. Frames of fixed length make
 * the end fall on a countable frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "flow/PanelLevelCompleted.h"
#include "flow/ProgressController.h"
#include "flow/Progressbar.h"
#include "flow/TextLevel.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Reads the analytics file from its beginning, one event per line, so the result covers everything
// reported so far. A file that cannot be opened gives an empty list.
std::vector<std::string> AnalyticsLines(platform::testing::TestWorld& t) {
    std::ifstream in(t->GetService<platform::AnalyticsSdk>().file());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A level timer with its bar and level text, in quarter-second frames so that the time runs out
// exactly.
class ProgressControllerTest : public ::testing::Test {
  protected:
    ProgressControllerTest() : t(0.25f) {
        platform::SceneObject& canvas = t.Create("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        platform::SceneObject& bar = t.Create("Timer", {}, &canvas.transform());
        // The bar is inactive until its fill child exists under Progressbar::kFillName and has its
        // image; Progressbar wakes only when the bar is switched on below.
        bar.SetActive(false);
        platform::SceneObject& fill = t.Create(Progressbar::kFillName, {}, &bar.transform());
        fill.AddComponent<platform::RectTransform>();
        fill.AddComponent<platform::UiImage>();
        bar.AddComponent<Progressbar>();
        bar.SetActive(true);
        platform::SceneObject& level = t.Create("Level", {}, &canvas.transform());
        level.AddComponent<platform::RectTransform>();
        text = &level.AddComponent<platform::UiText>();
        level.AddComponent<TextLevel>();
        progress = &t.Make<ProgressController>("Progress");
        t.Step();
    }
    // The fill is read from the horizontal scale of the image, 0 for empty and 1 for full. It
    // needs the static instance, which the constructor's bar has set.
    float Bar() const { return Progressbar::instance->imageProgressbar->transform().localScale().x; }

    platform::testing::TestWorld t;
    platform::UiText* text = nullptr;
    ProgressController* progress = nullptr;
};

// 60 seconds at 0.25 a frame are 240 frames, so the bar is half full at 120 and full at 240, and
// the end is due at 241. The loop goes on to 250 because a second end would overwrite endedAt with
// a later frame and fail the check.
TEST_F(ProgressControllerTest, TheEndComesOneFrameAfterTheTimeRanOutAndOnlyOnce) {
    int endedAt = -1;
    int frame = 0;
    auto ended = ProgressController::OnTimeEnded.Subscribe([&] { endedAt = frame; });
    progress->SetTimer(60.0f);
    std::vector<float> bar;
    for (frame = 1; frame <= 250; ++frame) {
        t.Step();
        if (frame == 120 || frame == 240) bar.push_back(Bar());
    }
    EXPECT_EQ(endedAt, 241);  // the frame after the one in which the time reached zero
    EXPECT_THAT(bar, ElementsAre(0.5f, 1.0f));
    EXPECT_FALSE(progress->_isTimerEnabled);
}

// Three seconds pass on a one-second timer while nobody listens, and the timer stays enabled
// instead of dropping its end. The first subscriber then gets it, once, although five frames
// follow.
TEST_F(ProgressControllerTest, AnEndWithoutListenersWaitsForTheFirstOne) {
    progress->SetTimer(1.0f);
    t.StepSeconds(3.0f);
    EXPECT_TRUE(progress->_isTimerEnabled);
    int ends = 0;
    auto ended = ProgressController::OnTimeEnded.Subscribe([&] { ++ends; });
    t.Step(5);
    EXPECT_EQ(ends, 1);
}

// The second SetTimer comes after 1.5 of 2 seconds. Another 1.5 would have passed the first
// deadline, yet no end may come; one more second makes 2.5 on the new timer, enough for its 2
// seconds and the extra frame.
TEST_F(ProgressControllerTest, ANewTimerRestartsTheLevelAndItsCoinCountWithoutAnEnd) {
    int ends = 0;
    auto ended = ProgressController::OnTimeEnded.Subscribe([&] { ++ends; });
    progress->SetTimer(2.0f);
    t.StepSeconds(1.5f);
    ProgressController::currentLevelCollectedCoins = 7;
    progress->SetTimer(2.0f);
    EXPECT_EQ(ProgressController::currentLevelCollectedCoins, 0);
    t.StepSeconds(1.5f);
    EXPECT_EQ(ends, 0);
    t.StepSeconds(1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(ProgressControllerTest, TheLevelIsStoredReportedAndShown) {
    EXPECT_EQ(text->text, "Level: 0");  // a fresh install
    ProgressController::SetCurrentLevel(3);
    EXPECT_EQ(t->GetService<platform::PreferenceStore>().GetInt("CurrentLevel"), 3);
    // Exactly one line is expected, so neither the set-up nor the change of level may report
    // anything else.
    EXPECT_THAT(AnalyticsLines(t), ElementsAre(R"({"event":"level_up","params":{"score":3}})"));
    progress->SetTimer(60.0f);
    EXPECT_EQ(text->text, "Level: 3");
}

TEST_F(ProgressControllerTest, TheBarKeepsItsFillBetweenEmptyAndFull) {
    // One value below the range, one inside and one above: -0.5 must give 0, 0.25 stays as it is,
    // and 1.5 must give 1.
    for (float v : {-0.5f, 0.25f, 1.5f}) {
        Progressbar::instance->SetProgress(v);
        EXPECT_EQ(Bar(), std::clamp(v, 0.0f, 1.0f));
    }
}

TEST(PanelLevelCompletedTest, FindsItsTwoTextsAndSetsThemInAChain) {
    platform::testing::TestWorld t;
    platform::SceneObject& panel = t.Create("PanelLevelCompleted");
    // Both texts have to be in place under the expected names before the panel wakes, since it
    // finds them itself. Waking also sets the instance and hides the window, not the panel.
    panel.SetActive(false);
    platform::SceneObject& window = t.Create("PanelObj", {}, &panel.transform());
    for (const char* name : {PanelLevelCompleted::kLevelTextName, PanelLevelCompleted::kCoinsTextName}) {
        platform::SceneObject& o = t.Create(name, {}, &window.transform());
        o.AddComponent<platform::RectTransform>();
        o.AddComponent<platform::UiText>();
    }
    auto& completed = panel.AddComponent<PanelLevelCompleted>();
    panel.SetActive(true);
    EXPECT_EQ(PanelLevelCompleted::instance.Get(), &completed);
    EXPECT_FALSE(window.activeSelf());

    // The first setter returns the panel, which is what makes the second call possible.
    completed.SetTextLevel("Level: 2").SetTextCoinsCollected("5 Collected!");
    EXPECT_EQ(completed.TextLevel->text, "Level: 2");
    EXPECT_EQ(completed.TextCoinsCollected->text, "5 Collected!");
    EXPECT_THAT(t.gameLines(), IsEmpty());
}

}  // namespace
}  // namespace game
