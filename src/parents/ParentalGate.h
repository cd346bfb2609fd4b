#pragma once

#include <string>
#include <vector>

#include "parents/GateRequest.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PanelUIBase.h"

namespace game {

// The parental gate: a modal window that a small child cannot pass by chance and a grown-up passes
// at a glance. First the hand ("ButtonHold") must be held down for three seconds without letting
// go or sliding off it, while its ring ("ImageHoldFill") fills; then three digits are named in
// words, in the current language ("TextGate", under the title "TextTitle"), and must be tapped in that order
// on the keypad ("Keys", with a ButtonGateKey per digit). A wrong key ends the attempt: the gate
// shuts for a time that grows with each wrong key in a row (GateLockout), showing a calm message
// ("gate_wait") instead of the hand, and opens again at the hand with new digits. Closing the
// window or leaving the scene does not shorten the wait. "ButtonClose" gives up. Passing hides the
// window and raises OnSPassed with what it was asked for.
class ParentalGate : public platform::ComponentClass<ParentalGate, PanelUIBase> {
  public:
    enum class Stage { Closed, Hold, Digits, Locked };

    static inline platform::Ref<ParentalGate> instance;
    static inline platform::Event<GateRequest> OnSPassed;

    static constexpr float kHoldSeconds = 3.0f;
    static constexpr int kCodeLength = 3;
    static constexpr const char* kHoldButtonName = "ButtonHold";
    static constexpr const char* kHoldFillName = "ImageHoldFill";
    static constexpr const char* kTextName = "TextGate";
    static constexpr const char* kKeysName = "Keys";
    static constexpr const char* kCloseButtonName = "ButtonClose";
    static constexpr const char* kTitleName = "TextTitle";
    static constexpr const char* kTitleTextKey = "gate_title";
    static constexpr const char* kHoldTextKey = "gate_hold";
    static constexpr const char* kDigitsTextKey = "gate_digits";
    static constexpr const char* kWaitTextKey = "gate_wait";
    static constexpr const char* kDigitTextKey = "digit_";  // followed by the digit

    // Opens the window at the hand, with new digits; while the gate is shut, at its message.
    void Ask(GateRequest request);
    // A key of the keypad was tapped.
    void Key(int digit);
    void Close();

    Stage stage() const { return _stage; }
    // The digits to tap, in order (shown as words).
    const std::vector<int>& code() const { return _code; }

    void AwakeOther() override;
    void Update() override;

  private:
    void StartHold();
    void StartDigits();
    void Lock();
    void Pass();
    void ShowStage();
    std::string CodeInWords() const;

    platform::Ref<platform::UiButton> _hold;
    platform::Ref<platform::UiImage> _holdFill;
    platform::Ref<platform::UiText> _text;
    platform::Ref<platform::UiText> _title;
    platform::Ref<platform::SceneObject> _keys;
    Stage _stage = Stage::Closed;
    GateRequest _request = GateRequest::ParentsCorner;
    float _held = 0.0f;
    std::vector<int> _code;
    std::size_t _tapped = 0;
    // The gate's own draws: its digits depend only on the run's seed and the frame the gate came
    // up in, not on how many draws the rest of the game made, so a scripted run passes it the
    // same way every time.
    platform::Random _digits;
};

}  // namespace game
