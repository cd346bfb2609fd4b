/*
 * Checks what one click on a button sets off and in what order: the sound, then the event, then
 * the button's own action. The fixture puts one button on a canvas, and its event handler and its
 * action write to a shared journal that the tests compare as a list. The second test empties the
 * clip list before clicking and expects the event and the action all the same.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio_text/AudioController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/TestWorld.h"
#include "support/WavFile.h"
#include "ui/ButtonBase.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// A button with an action of its own, to show where the action falls in a click.
class JournalButton : public platform::ComponentClass<JournalButton, ButtonBase> {
  public:
    // Must point to a live vector before the first click, as OnButton writes through it.
    std::vector<std::string>* journal = nullptr;
    void OnButton() override {
        ButtonBase::OnButton();
        journal->push_back("action");
    }
};

class ButtonBaseTest : public ::testing::Test {
  protected:
    ButtonBaseTest() {
        platform::testing::WriteSilentWav(t.assetsDir() / "Resources/Sounds/NonLanguage/btn_1.wav", 8000,
                                          800);
        AudioController::Preload();
        platform::SceneObject& canvas = t.Create("Canvas");
        canvas.AddComponent<platform::Canvas>();
        canvas.AddComponent<platform::GraphicRaycaster>();
        platform::SceneObject& o = t.Create("Button", {}, &canvas.transform());
        auto& rect = o.AddComponent<platform::RectTransform>();
        rect.sizeDelta = {200, 100};
        o.AddComponent<platform::UiImage>();
        o.AddComponent<platform::UiButton>();
        // Kept inactive while the button is added, so that the journal pointer and the handler are
        // in place before the object is activated.
        o.SetActive(false);
        auto& b = o.AddComponent<JournalButton>();
        b.journal = &journal;
        click = b.OnButtonClick.Subscribe([this](ButtonBase&) {
            // Asking at the moment of the event is what lets the journal show that the sound had
            // already started.
            journal.push_back(AudioController::IsSoundPlaying("btn_1") ? "click after the sound"
                                                                       : "click, no sound");
        });
        o.SetActive(true);
        button = &b;
    }
    void Click() {
        const platform::Vector2 centre{platform::testing::TestWorld::kScreenWidth / 2.0f,
                                       platform::testing::TestWorld::kScreenHeight / 2.0f};
        t.PointerDown(centre);
        t.Step();
        t.PointerUp(centre);
        t.Step();
    }

    // Declared first and so destroyed last: the handler and the button write here.
    std::vector<std::string> journal;
    platform::testing::TestWorld t{platform::testing::TestWorldOptions{0.1f, true}};
    JournalButton* button = nullptr;
    platform::Subscription click;
};

TEST_F(ButtonBaseTest, ClickPlaysTheSoundThenRaisesTheEventThenRunsTheAction) {
    Click();
    EXPECT_THAT(journal, ElementsAre("click after the sound", "action"));
    EXPECT_EQ(AudioController::list_CurClips.size(), 1u);
}

TEST_F(ButtonBaseTest, ClickWithoutTheSoundStillRaisesItsEvent) {
    AudioController::list_srcClips.clear();
    Click();
    EXPECT_THAT(journal, ElementsAre("click, no sound", "action"));
    EXPECT_THAT(t.gameLines(), ElementsAre("ЗВУК НЕ НАЙДЕН btn_1"));
}

}  // namespace
}  // namespace game
