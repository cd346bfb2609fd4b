/*
 * Checks the parents' corner: how it opens, how its buttons change settings, and how a reset has
 * to be confirmed. The fixture builds a small window with the names that the corner looks for,
 * then the tests open it directly or by raising the gate's event. Actions go straight to the
 * corner's Do method, and each result is checked in the window and, where it is stored, in
 * ParentSettings, the preferences or the progress. Opening comes first in the button tests, since
 * the window has to show the present values before they change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_text/AudioController.h"
#include "audio_text/TextTranslator.h"
#include "flow/ProgressController.h"
#include "parents/ParentSettings.h"
#include "parents/ParentalGate.h"
#include "parents/ParentsCorner.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace game {
namespace {

// The corner's window with the texts, bars and language buttons it fills in, in English.
class ParentsCornerTest : public ::testing::Test {
  protected:
    ParentsCornerTest() {
        TextTranslator::Reset();
        prefs().SetString("languageManual", "English");
        AudioController::Preload();
        platform::SceneObject& canvas = t.Create("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        platform::SceneObject& root = t.Create("ParentsCorner", {}, &canvas.transform());
        // The root stays inactive while the window is put together, so the corner only comes to
        // life at SetActive(true) below, when the elements it fills in exist.
        root.SetActive(false);
        root.AddComponent<platform::RectTransform>();
        platform::Transform& window = Element("PanelObj", root.transform());
        for (const char* text : {"TextTitle", "TextCalmMode", "TextCalmModeState", "TextAskBeforeVideoState"})
            Element(text, window).sceneObject().AddComponent<platform::UiText>();
        for (const char* bar : {"ImageSoundLevel", "ImageMusicLevel"})
            Element(bar, window).sceneObject().AddComponent<platform::UiImage>();
        // The names are built from the game's own language list, so a language added there gets
        // its image here without a change. The view is turned into a string first because the two
        // cannot be joined directly.
        for (std::string_view language : ParentSettings::kLanguages)
            Element("Language_" + std::string(language), window)
                .sceneObject()
                .AddComponent<platform::UiImage>();
        platform::Transform& confirm = Element(ParentsCorner::kConfirmName, window);
        Element("TextConfirm", confirm).sceneObject().AddComponent<platform::UiText>();
        corner = &root.AddComponent<ParentsCorner>();
        root.SetActive(true);
        t.Step();
    }
    ~ParentsCornerTest() override { TextTranslator::Reset(); }

    platform::Transform& Element(const std::string& name, platform::Transform& parent) {
        platform::SceneObject& o = t.Create(name, {}, &parent);
        o.AddComponent<platform::RectTransform>();
        return o.transform();
    }
    platform::PreferenceStore& prefs() { return t->GetService<platform::PreferenceStore>(); }
    // The search includes inactive objects, so a text can be read whether or not the window or the
    // question is showing.
    std::string Text(const char* name) {
        return t->FindObject(name, true)->GetComponent<platform::UiText>()->text;
    }
    float Fill(const char* name) {
        return t->FindObject(name, true)->GetComponent<platform::UiImage>()->fillAmount;
    }
    // The chosen language is drawn in plain white; an image of another colour counts as not
    // chosen.
    bool Bright(const std::string& language) {
        return t->FindObject("Language_" + language, true)->GetComponent<platform::UiImage>()->color ==
               platform::Color::white();
    }
    bool Asking() { return t->FindObject(ParentsCorner::kConfirmName, true)->activeSelf(); }
    // Calls the corner as a button would, without any touch: this canvas has no raycaster, so
    // pointer events are not part of these tests. The language only matters for the language
    // action.
    void Do(CornerAction action, const std::string& language = "") { corner->Do(action, language); }

    platform::testing::TestWorld t;
    ParentsCorner* corner = nullptr;
};

TEST_F(ParentsCornerTest, TheGatePassedForTheCornerOpensItWithTheSettingsAsTheyAre) {
    // Set before the corner opens, so the half-full bar further down proves that opening reads the
    // stored values.
    ParentSettings::SetMusicVolume(0.5f);
    // The gate serves several requests through one event, so the corner has to look at which one
    // was passed.
    ParentalGate::OnSPassed.Raise(GateRequest::RewardedVideo);
    EXPECT_FALSE(corner->PanelObj->activeSelf()) << "a gate passed for a video is not for the corner";
    ParentalGate::OnSPassed.Raise(GateRequest::ParentsCorner);
    EXPECT_TRUE(corner->PanelObj->activeSelf());
    EXPECT_EQ(Text("TextTitle"), "Parents' corner");
    EXPECT_EQ(Text("TextCalmMode"), "Calm mode (no timer)");
    EXPECT_EQ(Text("TextCalmModeState"), "Off");
    EXPECT_EQ(Text("TextAskBeforeVideoState"), "Off");
    // The sound volume was left alone, so its bar shows the default of 1.
    EXPECT_FLOAT_EQ(Fill("ImageSoundLevel"), 1.0f);
    EXPECT_FLOAT_EQ(Fill("ImageMusicLevel"), 0.5f);
    EXPECT_TRUE(Bright("English"));
    EXPECT_FALSE(Bright("Russian"));
    EXPECT_FALSE(Asking());
}

// Buttons pressed in order, and what the corner then shows and stores.
struct SettingCase {
    const char* name;
    std::vector<CornerAction> presses;
    // The expected label, "On" or "Off", which the test also turns into the expected stored
    // switch.
    const char* calm;
    const char* ask;
    // Expected volumes from 0 to 1, compared with both the stored setting and the filled part of
    // the bar.
    float sound;
    float music;
};

class CornerSettingTest : public ParentsCornerTest, public ::testing::WithParamInterface<SettingCase> {};

// Each case starts from a fresh world, with both switches off and both volumes at 1, so the
// expected values follow from the presses alone.
TEST_P(CornerSettingTest, EachButtonChangesItsSettingAndTheCornerShowsIt) {
    const SettingCase& c = GetParam();
    corner->Open();
    for (CornerAction action : c.presses)
        Do(action);
    EXPECT_EQ(Text("TextCalmModeState"), c.calm);
    EXPECT_EQ(Text("TextAskBeforeVideoState"), c.ask);
    // The label is wrapped in a string because comparing two character pointers would compare
    // addresses, not text.
    EXPECT_EQ(ParentSettings::CalmMode(), std::string(c.calm) == "On");
    EXPECT_EQ(ParentSettings::AskBeforeVideo(), std::string(c.ask) == "On");
    EXPECT_FLOAT_EQ(ParentSettings::SoundVolume(), c.sound);
    EXPECT_FLOAT_EQ(ParentSettings::MusicVolume(), c.music);
    EXPECT_FLOAT_EQ(Fill("ImageSoundLevel"), c.sound);
    EXPECT_FLOAT_EQ(Fill("ImageMusicLevel"), c.music);
}

using A = CornerAction;
// A volume button moves by 0.25. Music pressed down, down and up goes 1, 0.75, 0.5, 0.75. Sound
// pressed down five times reaches 0 at the fourth press and has to stay there at the fifth.
// Quarters are exact in floating point, so silence is exactly 0. The last two values of a case are
// the sound and then the music.
INSTANTIATE_TEST_SUITE_P(
    Settings, CornerSettingTest,
    ::testing::Values(SettingCase{"CalmModeOn", {A::CalmMode}, "On", "Off", 1, 1},
                      SettingCase{"CalmModeOnAndOffAgain", {A::CalmMode, A::CalmMode}, "Off", "Off", 1, 1},
                      SettingCase{"AskBeforeVideoOn", {A::AskBeforeVideo}, "Off", "On", 1, 1},
                      SettingCase{"SoundOneStepDown", {A::SoundDown}, "Off", "Off", 0.75f, 1},
                      SettingCase{"SoundDownPastSilence",
                                  {A::SoundDown, A::SoundDown, A::SoundDown, A::SoundDown, A::SoundDown},
                                  "Off",
                                  "Off",
                                  0,
                                  1},
                      SettingCase{
                          "MusicDownAndUp", {A::MusicDown, A::MusicDown, A::MusicUp}, "Off", "Off", 1, 0.75f},
                      SettingCase{"MusicUpPastFull", {A::MusicUp}, "Off", "Off", 1, 1}),
    platform::testing::NamedBy(&SettingCase::name));

TEST_F(ParentsCornerTest, ALanguageButtonStoresItsLanguageAndLightsUp) {
    corner->Open();
    Do(A::Language, "Russian");
    EXPECT_EQ(prefs().GetString("languageManual"), "Russian");
    EXPECT_TRUE(Bright("Russian"));
    // The old button has to go dark as well, so that one choice is shown and not two.
    EXPECT_FALSE(Bright("English"));
    EXPECT_EQ(Text("TextTitle"), "Parents' corner") << "the new language comes with the next scene";
}

// Walks through the ways out of the two questions in one go, with level 3 as the witness: it must
// survive until two yeses follow one reset request.
TEST_F(ParentsCornerTest, AResetAsksTwiceAndANoAtEitherQuestionKeepsEverything) {
    ProgressController::SetCurrentLevel(3);
    corner->Open();
    Do(A::Reset);
    EXPECT_TRUE(Asking());
    EXPECT_EQ(Text("TextConfirm"), "Reset all progress?");
    Do(A::ResetNo);
    EXPECT_FALSE(Asking());

    // After a no the next request begins with the first question again, so one yes leads to the
    // second question and not to the reset.
    Do(A::Reset);
    Do(A::ResetYes);
    EXPECT_TRUE(Asking());
    EXPECT_EQ(Text("TextConfirm"), "Really? Levels, coins and outfits will be lost");
    EXPECT_EQ(ProgressController::CurrentLevel(), 3) << "one yes is not enough";
    Do(A::ResetNo);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(ProgressController::CurrentLevel(), 3);

    // The no above was given at the second question. If it only hid the question and did not
    // forget the step, this yes would count as the second one and wipe the progress.
    Do(A::ResetYes);  // a yes with no question asked
    EXPECT_EQ(ProgressController::CurrentLevel(), 3);

    // The full path: the request, the first yes, then the yes that resets and closes the question.
    Do(A::Reset);
    Do(A::ResetYes);
    Do(A::ResetYes);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(ProgressController::CurrentLevel(), 0);
}

}  // namespace
}  // namespace game
