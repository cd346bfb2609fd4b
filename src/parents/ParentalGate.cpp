/*
 * Runs the gate as a machine of four stages. Ask enters Hold, or Locked while the lockout lasts;
 * Update leads from Hold to Digits and from Locked back to Hold; Key leads from Digits to Locked
 * or, through Pass, to Closed. Changes between open stages set _stage first and then call
 * ShowStage, which works out from it what is visible. The parts are looked up once in AwakeOther,
 * and later uses test them for being there.
 */
#include "parents/ParentalGate.h"

#include "audio_text/TextTranslator.h"
#include "parents/GateLockout.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace game {
namespace {

// The object of this name below the root, inactive ones included.
platform::SceneObject* Below(platform::SceneObject& root, const std::string& name) {
    platform::SceneObject* found = nullptr;
    root.VisitTree(true, [&](platform::SceneObject& o) {
        if (&o != &root && o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

template <class T>
T* PartBelow(platform::SceneObject& root, const std::string& name) {
    platform::SceneObject* o = Below(root, name);
    return o != nullptr ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void ParentalGate::AwakeOther() {
    instance = this;
    platform::SceneObject& root = sceneObject();
    _hold = PartBelow<platform::UiButton>(root, kHoldButtonName);
    _holdFill = PartBelow<platform::UiImage>(root, kHoldFillName);
    _text = PartBelow<platform::UiText>(root, kTextName);
    _title = PartBelow<platform::UiText>(root, kTitleName);
    _keys = Below(root, kKeysName);
    if (auto* close = PartBelow<platform::UiButton>(root, kCloseButtonName))
        SubscribeForLife(close->onClick, this, &ParentalGate::Close);
    // Only the parts without which no one gets through are reported; a missing ring, title or
    // close button leaves the gate passable.
    const struct {
        bool present;
        const char* what;
    } parts[] = {
        {_hold.IsValid(), kHoldButtonName}, {_text.IsValid(), kTextName}, {_keys.IsValid(), kKeysName}};
    for (const auto& part : parts) {
        if (!part.present)
            world().log().EngineError("the parental gate " + root.Path() + " has no \"" + part.what +
                                      "\" below it; nobody can pass it");
    }
    _digits.Seed(world().random().seed() * 31u + static_cast<std::uint64_t>(world().time().frameCount()));
}

void ParentalGate::Ask(GateRequest request) {
    _request = request;
    ShowHide(true);
    if (GateLockout::Of(world()).locked()) {
        _stage = Stage::Locked;
        ShowStage();
        return;
    }
    StartHold();
}

void ParentalGate::Close() {
    // Closing twice does nothing, and giving up raises no event.
    if (_stage == Stage::Closed) return;
    _stage = Stage::Closed;
    ShowHide(false);
}

void ParentalGate::StartHold() {
    _stage = Stage::Hold;
    _held = 0.0f;
    // _tapped indexes _code, so the two are reset together. The digits are drawn independently and
    // may repeat.
    _tapped = 0;
    _code.clear();
    for (int i = 0; i < kCodeLength; ++i)
        _code.push_back(_digits.Range(1, 10));
    ShowStage();
}

void ParentalGate::StartDigits() {
    _stage = Stage::Digits;
    ShowStage();
}

void ParentalGate::Lock() {
    GateLockout::Of(world()).Wrong();
    _stage = Stage::Locked;
    ShowStage();
}

void ParentalGate::ShowStage() {
    const bool digits = _stage == Stage::Digits;
    if (_hold) _hold->sceneObject().SetActive(_stage == Stage::Hold);
    if (_holdFill) _holdFill->fillAmount = 0.0f;
    if (_keys) _keys->SetActive(digits);
    if (_title) _title->text = TextTranslator::Translate(kTitleTextKey);
    // Left until last, so a window without its text still shows the right buttons.
    if (!_text) return;
    if (digits) {
        _text->text = TextTranslator::Translate(kDigitsTextKey) + "\n" + CodeInWords();
    } else {
        _text->text = TextTranslator::Translate(_stage == Stage::Locked ? kWaitTextKey : kHoldTextKey);
    }
}

std::string ParentalGate::CodeInWords() const {
    std::string words;
    for (int digit : _code) {
        if (!words.empty()) words += ", ";
        words += TextTranslator::Translate(kDigitTextKey + std::to_string(digit));
    }
    return words;
}

void ParentalGate::Update() {
    // When the wait is over the gate asks again, with new digits.
    if (_stage == Stage::Locked && !GateLockout::Of(world()).locked()) StartHold();
    if (_stage != Stage::Hold) return;
    // Only an unbroken hold counts: letting go, or sliding off the hand, starts the count again.
    if (!_hold || !_hold->isPressed()) {
        _held = 0.0f;
    } else {
        _held += world().time().deltaTime();
    }
    // Half the time, 1.5 seconds, fills half the ring; the cap covers a last frame that
    // overshoots.
    if (_holdFill) _holdFill->fillAmount = std::min(_held / kHoldSeconds, 1.0f);
    if (_held >= kHoldSeconds) StartDigits();
}

void ParentalGate::Key(int digit) {
    // Taps outside the digit stage cost nothing and do not lengthen the lock.
    if (_stage != Stage::Digits) return;
    if (digit != _code[_tapped]) {
        Lock();
        return;
    }
    // For the code 4, 7, 2 the right taps bring _tapped to 1, 2 and 3; the third equals the size
    // and passes. It therefore never indexes past the end above.
    if (++_tapped == _code.size()) Pass();
}

void ParentalGate::Pass() {
    GateLockout::Of(world()).Passed();
    // Closed and hidden before the event goes out, so a listener that calls Ask again does not
    // have its new stage overwritten.
    _stage = Stage::Closed;
    ShowHide(false);
    OnSPassed.Raise(_request);
}

}  // namespace game
