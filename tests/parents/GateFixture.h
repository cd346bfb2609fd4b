#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "audio_text/AudioController.h"
#include "audio_text/TextTranslator.h"
#include "parents/ButtonGateKey.h"
#include "parents/ParentalGate.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "support/TestWorld.h"

namespace game::testing {

// The parental gate on a screen canvas (canvas units are the test screen's pixels), in tenth-of-a-
// second frames: a veil over the whole screen, the hand on the left, the keypad on the right
// (1 to 9, three to a row), the close button at the top right. Only the buttons and the ring are
// drawn, which keeps the many frames of the random presses quick.
class GateFixture : public ::testing::Test {
  public:
    static constexpr platform::Vector2 kHand{250, 300};
    static constexpr platform::Vector2 kClose{760, 560};

    GateFixture() {
        TextTranslator::Reset();
        prefs().SetString("languageManual", "English");
        AudioController::Preload();
        platform::SceneObject& canvas = t.Create("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::GraphicRaycaster>();
        canvas.AddComponent<platform::Canvas>();
        platform::SceneObject& root = t.Create("ParentalGate", {}, &canvas.transform());
        root.SetActive(false);
        root.AddComponent<platform::RectTransform>().sizeDelta = {800, 600};
        platform::Transform& veil = Element("PanelObj", root.transform(), {800, 600}, {400, 300});
        Button(Element(ParentalGate::kHoldButtonName, veil, {160, 160}, kHand));
        Element(ParentalGate::kHoldFillName, veil, {160, 20}, {250, 180})
            .sceneObject()
            .AddComponent<platform::UiImage>();
        Element(ParentalGate::kTextName, veil, {600, 80}, {400, 520})
            .sceneObject()
            .AddComponent<platform::UiText>();
        platform::Transform& keys = Element(ParentalGate::kKeysName, veil, {330, 330}, {600, 300});
        for (int digit = 1; digit <= 9; ++digit) {
            platform::Transform& key =
                Element("Key_" + std::to_string(digit), keys, {100, 100}, KeyAt(digit));
            Button(key);
            key.sceneObject().AddComponent<ButtonGateKey>().digit = digit;
        }
        Button(Element(ParentalGate::kCloseButtonName, veil, {60, 60}, kClose));
        gate = &root.AddComponent<ParentalGate>();
        root.SetActive(true);
        passes = ParentalGate::OnSPassed.Subscribe([this](GateRequest r) { passed.push_back(r); });
        t.Step();
    }
    ~GateFixture() override { TextTranslator::Reset(); }

    platform::PreferenceStore& prefs() { return t->GetService<platform::PreferenceStore>(); }

    // The centre of a digit's key on the screen.
    static platform::Vector2 KeyAt(int digit) {
        const int n = digit - 1;
        return {490.0f + static_cast<float>(n % 3) * 110.0f, 410.0f - static_cast<float>(n / 3) * 110.0f};
    }
    // An element placed by the screen point of its centre (its parents fill the screen or sit
    // where it says).
    platform::Transform& Element(const std::string& name, platform::Transform& parent, platform::Vector2 size,
                                 platform::Vector2 screenCentre) {
        platform::SceneObject& o = t.Create(name, {}, &parent);
        auto& rt = o.AddComponent<platform::RectTransform>();
        rt.sizeDelta = size;
        const platform::Vector2 parentCentre =
            Centres().contains(&parent) ? Centres().at(&parent) : platform::Vector2{400, 300};
        rt.anchoredPosition = {screenCentre.x - parentCentre.x, screenCentre.y - parentCentre.y};
        Centres()[&o.transform()] = screenCentre;
        return o.transform();
    }
    static void Button(platform::Transform& element) {
        element.sceneObject().AddComponent<platform::UiImage>();
        element.sceneObject().AddComponent<platform::UiButton>();
    }

    void Hold(platform::Vector2 at, float seconds) {
        t.PointerDown(at);
        t.StepSeconds(seconds);
        t.PointerUp(at);
        t.Step();
    }
    void Tap(platform::Vector2 at) {
        t.PointerDown(at);
        t.Step();
        t.PointerUp(at);
        t.Step();
    }
    void TapCode() {
        for (int digit : std::vector<int>(gate->code()))
            Tap(KeyAt(digit));
    }
    std::string Prompt() const {
        return t.world().FindObject(ParentalGate::kTextName, true)->GetComponent<platform::UiText>()->text;
    }

    mutable platform::testing::TestWorld t{0.1f};
    ParentalGate* gate = nullptr;
    std::vector<GateRequest> passed;
    platform::Subscription passes;

  private:
    std::map<const platform::Transform*, platform::Vector2>& Centres() { return centres_; }
    std::map<const platform::Transform*, platform::Vector2> centres_;
};

}  // namespace game::testing
