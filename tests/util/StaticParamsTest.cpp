/*
 * Runs the fades, moves and scene helpers of StaticParams in a simulated world and checks what
 * they leave behind. A routine takes its first step inside StartCoroutine, so values can be
 * checked straight after the start; t.Step then moves it on frame by frame, and the expected
 * numbers count one step more than the frames stepped. The handle's IsValid tells whether the
 * routine still runs, and the overlay that a fade builds is looked up by name in the scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "services/ManagerGoogle.h"
#include "support/TestWorld.h"
#include "util/StaticParams.h"

namespace game {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vector3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Runs the toolbox's routines, as any component would.
class Host : public platform::ComponentClass<Host, platform::Behaviour> {};

// Frames of 0.1 s; one has passed before each test, so the first step of a routine moves.
class StaticParamsTest : public ::testing::Test {
  protected:
    StaticParamsTest() : host(t.Make<Host>("Host")) { t.Step(); }

    // Inactive objects have to be visited too, as FadeImage() is also used after a fade has hidden
    // its overlay.
    std::vector<SceneObject*> Named(const std::string& name) {
        std::vector<SceneObject*> out;
        t->activeScene().VisitObjects(true, [&](SceneObject& o) {
            if (o.name() == name) out.push_back(&o);
            return true;
        });
        return out;
    }
    // Needs a fade that has already built its overlay, because back() on an empty list is
    // undefined. With several overlays it takes the last one visited.
    platform::UiImage& FadeImage() {
        return *Named(StaticParams::kFadeName).back()->GetComponent<platform::UiImage>();
    }

    // Has to stay above host: members are built in declaration order, and host is made out of t.
    platform::testing::TestWorld t;
    Host& host;
};

TEST_F(StaticParamsTest, FadeOnTurnsTheScreenBlackAndThenHidesTheOverlay) {
    auto fade = host.StartCoroutine(StaticParams::AutoFadeOn());
    auto& image = FadeImage();
    // From alpha 1 of 255 by 22 units a step, cut to whole units; the white image is black by
    // the second step.
    EXPECT_EQ(image.color, (Color{1 / 255.0f, 1 / 255.0f, 1 / 255.0f, 23 / 255.0f}));
    t.Step();
    EXPECT_EQ(image.color, (Color{0, 0, 0, 45 / 255.0f}));
    auto& canvas = *image.transform().parent()->sceneObject().GetComponent<platform::Canvas>();
    EXPECT_EQ(canvas.sortingLayerName, "UI");
    EXPECT_EQ(canvas.sortingOrder, 10000);
    // While it is shown it takes the presses.
    EXPECT_TRUE(t->GetService<platform::UiSystem>().IsPointerOverUi({400, 300}));
    // (255 - 1) / 22 steps: opaque on the twelfth, hidden when the routine resumes after it.
    t.Step(10);
    // Eleven steps give 1 + 11 * 22 = 243; the twelfth would give 265 and is held at 255.
    EXPECT_EQ(image.color.a, 1.0f);
    EXPECT_TRUE(image.sceneObject().activeSelf());
    t.Step();
    EXPECT_FALSE(fade.IsValid());
    EXPECT_FALSE(image.sceneObject().activeSelf());
}

TEST_F(StaticParamsTest, FadeOffStartsOpaqueAndEveryFadeBuildsItsOwnCanvas) {
    host.StartCoroutine(StaticParams::AutoFadeOff());
    EXPECT_FLOAT_EQ(FadeImage().color.a, 233 / 255.0f);
    host.StartCoroutine(StaticParams::AutoFadeOn());
    EXPECT_EQ(Named(StaticParams::kCanvasName).size(), 2u);
}

TEST_F(StaticParamsTest, AnInterruptedFadeHidesItsOverlay) {
    auto fade = host.StartCoroutine(StaticParams::AutoFadeOn());
    // With the step at the start this makes four, alpha 1 + 4 * 22 = 89 of 255, so the fade is
    // stopped well before its own end would hide the overlay.
    t.Step(3);
    host.StopCoroutine(fade);
    EXPECT_FALSE(FadeImage().sceneObject().activeSelf());
    EXPECT_FALSE(t->GetService<platform::UiSystem>().IsPointerOverUi({400, 300}));
}

TEST_F(StaticParamsTest, FadeToASceneLoadsItOnceBlack) {
    host.StartCoroutine(StaticParams::AutoFade("Demo", false));
    // The last of these frames is the twelfth step, where the screen turns opaque. The scene must
    // not change until then.
    t.Step(11);
    EXPECT_NE(t->activeScene().name(), "Demo");
    t.Step(2);
    EXPECT_EQ(t->activeScene().name(), "Demo");
}

TEST_F(StaticParamsTest, FadeToASceneShowsAnInterstitialOnlyWhenAsked) {
    ManagerGoogle::Preload();
    t.StepSeconds(3.0f);
    host.StartCoroutine(StaticParams::AutoFade("Demo", false));
    t.Step(14);
    EXPECT_FALSE(t.log().Contains("Showing interstitial ad."));
    // The first fade has loaded Demo by now, so the second one runs on a host made after that
    // load.
    auto& next = t.Make<Host>("Next host");
    next.StartCoroutine(StaticParams::AutoFade("Demo", true));
    t.Step(12);
    EXPECT_TRUE(t.log().Contains("Showing interstitial ad."));
}

TEST_F(StaticParamsTest, TheParameterlessFadeUsesTheLoadedOverlayOrNothing) {
    host.StartCoroutine(StaticParams::AutoFade());
    EXPECT_TRUE(Named(StaticParams::kFadeName).empty());
    host.StartCoroutine(StaticParams::AutoFadeOn());
    // Twelve frames finish the fade and hide its overlay. The parameterless fade then has to show
    // it again and bring it down to alpha 0; the canvas count of 1 proves the reuse.
    t.Step(12);
    auto fadeOut = host.StartCoroutine(StaticParams::AutoFade());
    EXPECT_TRUE(FadeImage().sceneObject().activeSelf());
    t.Step(12);
    EXPECT_FALSE(fadeOut.IsValid());
    EXPECT_EQ(FadeImage().color.a, 0.0f);
    EXPECT_EQ(Named(StaticParams::kCanvasName).size(), 1u);
}

TEST_F(StaticParamsTest, FreeMovesEndNearTheTargetOrWhenTheObjectIsGone) {
    SceneObject& box = t.Create("Box", {0, 0, 4});
    auto move =
        host.StartCoroutine(StaticParams::MoveToCorrectPlace(box.transform(), Vector3{4, 0, 0}, 5.0f));
    // Speed 5 over 0.1 s covers half the way, while the depth goes from 4 to 0 at once. Ten
    // halvings bring the 4 units down to 0.0039, so twenty frames are ample.
    EXPECT_EQ(box.transform().position(), (Vector3{2, 0, 0}));
    t.Step(20);
    EXPECT_FALSE(move.IsValid());
    EXPECT_NEAR(box.transform().position().x, 4.0f, 0.005f);

    SceneObject& goal = t.Create("Goal", {1, 1, 0});
    auto scale = host.StartCoroutine(StaticParams::Scale(box.transform(), goal.transform()));
    auto chase =
        host.StartCoroutine(StaticParams::MoveToCorrectPlaceTowards(box.transform(), goal.transform(), 0.1f));
    t.Step(50);
    // Neither scale was changed, so box and goal already match, and still the routine runs on
    // after 50 frames. What ends it is the loss of goal.
    EXPECT_TRUE(scale.IsValid());
    t->DestroyImmediate(goal);
    t.Step();
    EXPECT_FALSE(scale.IsValid() || chase.IsValid());
    t->DestroyImmediate(box);
    auto pulse = host.StartCoroutine(StaticParams::AnimScale(t.Create("Gone").transform()));
    t->DestroyImmediate(*t->FindObject("Gone"));
    t.Step();
    EXPECT_FALSE(pulse.IsValid());
}

TEST_F(StaticParamsTest, UiFadeSparesExcludedImagesAboveTheirLimit) {
    SceneObject& panel = t.Create("Panel");
    auto& back = panel.AddComponent<platform::UiImage>();
    back.color.a = 0.0f;
    auto& badge = t.Create("Badge", {}, &panel.transform()).AddComponent<platform::UiImage>();
    badge.color.a = 0.0f;
    // Alpha grows by 2.5 * 0.1 = 0.25 a step. The badge takes the first quarter but not the
    // second, which would reach its limit of 0.5.
    auto fade = host.StartCoroutine(StaticParams::LerpColorUI(panel, 1.0f, 2.5f, {{"Badge", 0.5f}}));
    t.Step(5);
    EXPECT_FALSE(fade.IsValid());
    EXPECT_EQ(back.color.a, 1.0f);
    EXPECT_FLOAT_EQ(badge.color.a, 0.25f);
}

TEST_F(StaticParamsTest, SpriteFadesReportNothingToFadeOnlyInTheirLoudForms) {
    SceneObject& empty = t.Create("Empty");
    host.StartCoroutine(StaticParams::LerpColor(empty, 0.0f));
    // Keep the literal types as written, since overload resolution tells 0 from 0.0f. Only two of
    // the four calls log a line.
    host.StartCoroutine(StaticParams::LerpColor(empty, 0, 1.0f));
    host.StartCoroutine(StaticParams::LerpColor(empty, 0.0f, 1.0f));
    host.StartCoroutine(StaticParams::LerpColor(empty, Color::red(), 1.0f));
    EXPECT_EQ(t.gameLines(), std::vector<std::string>(2, StaticParams::kNoColorsLine));

    SceneObject& look = t.Create("Look");
    auto& sprite = look.AddComponent<platform::SpriteRenderer>();
    auto tint = host.StartCoroutine(StaticParams::LerpColor(look, Color{0, 0.5f, 1, 1}, 10.0f));
    t.Step(3);
    EXPECT_FALSE(tint.IsValid());
    EXPECT_EQ(sprite.color, (Color{0, 0.5f, 1, 1}));
}

TEST_F(StaticParamsTest, LayerHelpersWorkByNameAndIgnoreUnknownNames) {
    SceneObject& tree = t.Create("Tree");
    auto& leaf = t.Create("Leaf", {}, &tree.transform()).AddComponent<platform::SpriteRenderer>();
    // Switched off to prove that the helpers also reach inactive children of the named object.
    leaf.sceneObject().SetActive(false);
    StaticParams::SetLayer("Tree", "UI");
    StaticParams::SetOrderInLayer("Tree", 7);
    StaticParams::SetLayer("Nobody", "UI");
    StaticParams::SetOrderInLayer("Nobody", 7);
    EXPECT_EQ(leaf.sortingLayerName, "UI");
    EXPECT_EQ(leaf.sortingOrder, 7);
}

TEST_F(StaticParamsTest, FireworksGoOffAtTheMiddleOfTheScreen) {
    t.camera().transform().SetPosition({3, 1, -10});
    StaticParams::PushEffectFireworks();
    const auto copies = Named("EffectsFireworks(Clone)");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->transform().position(), (Vector3{3, 1, 0}));
}

TEST_F(StaticParamsTest, RandomArraysAndDateTexts) {
    EXPECT_TRUE(StaticParams::GenerateRandomMas(0).empty());
    std::vector<int> numbers = StaticParams::GenerateRandomMas(5);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_THAT(numbers, ElementsAre(0, 1, 2, 3, 4));
    const std::string date = StaticParams::GetDateFormatted();
    EXPECT_THAT(date, Not(HasSubstr(":")));
    EXPECT_THAT(date, Not(HasSubstr("/")));
    EXPECT_THAT(date, HasSubstr("__"));
}

}  // namespace
}  // namespace game
