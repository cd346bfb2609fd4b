/*
 * Builds the coin parts of a scene for the economy tests and hands out plain pointers to them. The
 * constructor sets the language and starts the shared services first, then makes the price list
 * and the wallet, then the interface, and last the hat that is for sale. The helpers assemble an
 * object while it is inactive and activate it once its parts are there. A test acts through the
 * pointers, steps the world and reads the results through the small accessors.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_text/AudioController.h"
#include "audio_text/TextTranslator.h"
#include "economy/ButtonAddMoney.h"
#include "economy/ButtonCancelWatchRewardedVideo.h"
#include "economy/ButtonWatchRewardedVideo.h"
#include "economy/ChargeableCommonHolder.h"
#include "economy/ChargeableGO.h"
#include "economy/MoneyController.h"
#include "economy/PanelRewardedVideo.h"
#include "economy/TextMoney.h"
#include "platform/anim/Animator.h"
#include "platform/render/TextMesh.h"
#include "platform/sdk/Advertising.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/DesktopAds.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "services/ManagerGoogle.h"
#include "support/AnalyticsLines.h"
#include "support/TestWorld.h"

namespace game::testing {

// A dressing scene's coin parts, in English: the ads manager as at start-up, the price list, the
// wallet, the coin counter with its "+" button, the rewarded-video panel with its two buttons, and
// a locked hat.
class WalletFixture : public ::testing::Test {
  protected:
    // The translator keeps static state, so it is reset before the language is stored and again in
    // the destructor; otherwise one test's language could reach the next, and the tests compare
    // English texts word for word.
    WalletFixture() {
        TextTranslator::Reset();
        prefs().SetString("languageManual", "English");
        AudioController::Preload();
        ManagerGoogle::Preload();
        t.Make<ChargeableCommonHolder>("ChargeableCommonHolder");
        wallet = &t.Make<MoneyController>("MoneyController");
        platform::SceneObject& canvas = t.Create("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        MakeCounter(canvas.transform());
        MakePanel(canvas.transform());
        hat = &MakeTag("Hat3", 50);
    }
    ~WalletFixture() override { TextTranslator::Reset(); }

    platform::PreferenceStore& prefs() { return t->GetService<platform::PreferenceStore>(); }
    // Dereferenced without a check: the tests need the desktop advertising service, since only it
    // is asked here for modes, requests and the format on screen.
    platform::DesktopAds& ads() { return *t->GetService<platform::Advertising>().As<platform::DesktopAds>(); }

    // The coin badge with its price text and the price itself are set before activation, so the
    // tag wakes with them in place. A price changed later, as some tests do, reaches a tag that is
    // already awake.
    ChargeableGO& MakeTag(const std::string& name, int price) {
        platform::SceneObject& item = t.Create(name);
        item.SetActive(false);
        platform::SceneObject& badge = t.Create("ImageCoin", {}, &item.transform());
        t.Create("TextPrice", {}, &badge.transform()).AddComponent<platform::TextMesh>();
        auto& tag = item.AddComponent<ChargeableGO>();
        tag.price = price;
        item.SetActive(true);
        return tag;
    }
    // Adds the plain button before the game's own component, so the latter finds it on the same
    // object when both wake.
    template <class Button>
    Button& MakeButton(const std::string& name, platform::Transform& parent) {
        platform::SceneObject& o = t.Create(name, {}, &parent);
        o.SetActive(false);
        o.AddComponent<platform::RectTransform>();
        o.AddComponent<platform::UiButton>();
        auto& b = o.AddComponent<Button>();
        o.SetActive(true);
        return b;
    }
    void MakeCounter(platform::Transform& canvas) {
        platform::SceneObject& o = t.Create("TextMoney", {}, &canvas);
        o.SetActive(false);
        o.AddComponent<platform::RectTransform>();
        o.AddComponent<platform::UiText>();
        auto& animator = o.AddComponent<platform::Animator>();
        // The counter sets "Trigger" when the balance changes, so the animator is given that
        // parameter before it wakes.
        animator.parameters.push_back({"Trigger"});
        counter = &o.AddComponent<TextMoney>();
        o.SetActive(true);
        addMoney = &MakeButton<ButtonAddMoney>("ButtonAddMoney", o.transform());
    }
    // The panel component goes on the root after the window, the message and the buttons exist,
    // and the root is activated last. The root itself then stays active; showing and hiding the
    // offer switches the child window.
    void MakePanel(platform::Transform& canvas) {
        platform::SceneObject& root = t.Create("PanelRewardedVideo", {}, &canvas);
        root.SetActive(false);
        root.AddComponent<platform::RectTransform>();
        window = &t.Create("PanelObj", {}, &root.transform());
        window->AddComponent<platform::RectTransform>();
        platform::SceneObject& message = t.Create("TextMessage", {}, &window->transform());
        message.AddComponent<platform::RectTransform>();
        message.AddComponent<platform::UiText>();
        watch = &MakeButton<ButtonWatchRewardedVideo>("ButtonWatch", window->transform());
        cancel = &MakeButton<ButtonCancelWatchRewardedVideo>("ButtonCancelWatch", window->transform());
        panel = &root.AddComponent<PanelRewardedVideo>();
        root.SetActive(true);
    }

    // Reads the text through the panel's own reference, so it needs a panel that has found its
    // message.
    std::string Offer() const { return panel->_textMessage->text; }
    // Looks at the window's own flag, because the root stays active while the offer is closed.
    bool OfferOpen() const { return window->activeSelf(); }
    std::vector<std::string> AnalyticsLines() { return platform::testing::AnalyticsLines(t); }

    // One Step is 0.1 s, so a wait of 0.3 s is three frames. The pointers below refer to objects
    // made in this world and own nothing.
    platform::testing::TestWorld t{0.1f};
    MoneyController* wallet = nullptr;
    TextMoney* counter = nullptr;
    ButtonAddMoney* addMoney = nullptr;
    PanelRewardedVideo* panel = nullptr;
    platform::SceneObject* window = nullptr;
    ButtonWatchRewardedVideo* watch = nullptr;
    ButtonCancelWatchRewardedVideo* cancel = nullptr;
    ChargeableGO* hat = nullptr;
};

}  // namespace game::testing
