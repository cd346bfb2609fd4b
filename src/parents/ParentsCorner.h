#pragma once

#include <string>

#include "parents/CornerAction.h"
#include "parents/GateRequest.h"
#include "ui/PanelUIBase.h"

namespace game {

// The parents' corner: a modal window, opened once the parental gate is passed for it, where a
// grown-up turns calm mode and the gate before videos on or off, sets the sound and music volume
// in steps, chooses the language (for the next scene) and resets the progress, after saying yes
// twice. Its buttons are ButtonParentsSetting; its texts are found by name below it and
// translated; "ButtonClose" closes it.
//
//     TextTitle, TextCalmMode, TextAskBeforeVideo, TextSound, TextMusic, TextLanguage, TextReset
//                                    labels, from the keys in kLabels
//     TextCalmModeState, TextAskBeforeVideoState   "On" or "Off"
//     ImageSoundLevel, ImageMusicLevel             UiImage bars, filled to the volume
//     Language_<Language>                          the language buttons, the chosen one bright
//     Confirm (with TextConfirm)                   the reset's question, shown while it is asked
class ParentsCorner : public platform::ComponentClass<ParentsCorner, PanelUIBase> {
  public:
    static inline platform::Ref<ParentsCorner> instance;

    static constexpr const char* kConfirmName = "Confirm";
    static constexpr const char* kCloseButtonName = "ButtonClose";
    static constexpr const char* kLanguageButtonPrefix = "Language_";

    // Shows the window with the settings as they are.
    void Open();
    void Close();
    void Do(CornerAction action, const std::string& language);
    // How many times the reset has been said yes to since it was asked (0, 1).
    int resetAnswers() const { return _resetAnswers; }
    bool resetAsked() const { return _resetAsked; }

    void AwakeOther() override;
    void OnEnable() override;

  private:
    void ParentalGate_OnSPassed(GateRequest request);
    void AnswerReset(bool yes);
    // Writes every text and bar from the settings.
    void Refresh();
    void SetText(const std::string& name, const std::string& text);

    bool _resetAsked = false;
    int _resetAnswers = 0;
};

}  // namespace game
