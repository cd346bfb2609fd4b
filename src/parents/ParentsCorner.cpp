/*
 * Turns the actions of the corner's buttons into changes of ParentSettings and then redraws the
 * window from the settings, so no shown value is cached here. Tables tie object names to
 * translation keys and getters; Refresh walks them and passes over objects it does not find. The
 * state kept here is the pending reset: Do opens the question, two yes answers carry it out, and a
 * no or a fresh Open drops it.
 */
#include "parents/ParentsCorner.h"

#include <array>
#include <cmath>
#include <string_view>

#include "audio_text/TextTranslator.h"
#include "parents/ParentSettings.h"
#include "parents/ParentalGate.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace game {
namespace {

// Ties an object below the window to the translation key of its text. Both are plain strings, so a
// misspelt object name leaves its text unchanged without an error line.
struct Label {
    std::string_view object;
    const char* key;
};

// The corner's fixed texts: the object that shows each, and its key in the language tables.
constexpr std::array<Label, 7> kLabels{{{"TextTitle", "corner_title"},
                                        {"TextCalmMode", "corner_calm"},
                                        {"TextAskBeforeVideo", "corner_askVideo"},
                                        {"TextSound", "corner_sound"},
                                        {"TextMusic", "corner_music"},
                                        {"TextLanguage", "corner_language"},
                                        {"TextReset", "corner_reset"}}};

// The two questions of a reset, asked one after the other.
constexpr std::array<const char*, 2> kResetQuestions{"corner_resetAsk", "corner_resetAskAgain"};

// Holds the getter rather than a value, so each Refresh shows what is stored at that moment.
struct Toggle {
    std::string_view stateText;
    bool (*get)();
};

constexpr std::array<Toggle, 2> kToggles{{{"TextCalmModeState", &ParentSettings::CalmMode},
                                          {"TextAskBeforeVideoState", &ParentSettings::AskBeforeVideo}}};

// The getter's result goes unchanged into the bar's fillAmount: a volume of 0.75 fills three
// quarters of it.
struct Level {
    std::string_view bar;
    float (*get)();
};

constexpr std::array<Level, 2> kLevels{
    {{"ImageSoundLevel", &ParentSettings::SoundVolume}, {"ImageMusicLevel", &ParentSettings::MusicVolume}}};

const platform::Color kChosen = platform::Color::white();
const platform::Color kNotChosen = platform::Color::FromBytes(150, 150, 170);

// The true passed to VisitTree takes in inactive objects. Refresh depends on that, since it must
// find the Confirm object again after having deactivated it.
platform::SceneObject* Below(platform::SceneObject& root, std::string_view name) {
    platform::SceneObject* found = nullptr;
    root.VisitTree(true, [&](platform::SceneObject& o) {
        if (&o != &root && o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

}  // namespace

void ParentsCorner::AwakeOther() {
    instance = this;
    if (platform::SceneObject* close = Below(sceneObject(), kCloseButtonName)) {
        if (auto* button = close->GetComponent<platform::UiButton>())
            SubscribeForLife(button->onClick, this, &ParentsCorner::Close);
    }
}

void ParentsCorner::OnEnable() {
    Subscribe(ParentalGate::OnSPassed, this, &ParentsCorner::ParentalGate_OnSPassed);
}

void ParentsCorner::ParentalGate_OnSPassed(GateRequest request) {
    // The gate raises one event for all requests, so a pass for a rewarded video has to be
    // filtered out here.
    if (request == GateRequest::ParentsCorner) Open();
}

void ParentsCorner::Open() {
    // Close leaves the reset state as it is, so a question that was open then must be dropped
    // here, or the window would come back in the middle of it.
    _resetAsked = false;
    _resetAnswers = 0;
    ShowHide(true);
    Refresh();
}

void ParentsCorner::Close() {
    ShowHide(false);
}

// The volume actions are handled by the table and the others by the switch. The language argument
// is read for CornerAction::Language alone.
void ParentsCorner::Do(CornerAction action, const std::string& language) {
    struct VolumeStep {
        CornerAction action;
        float (*get)();
        void (*set)(float);
        // Signed count of kVolumeStep units to move by.
        float steps;
    };
    static constexpr std::array<VolumeStep, 4> kVolumeSteps{{
        {CornerAction::SoundDown, &ParentSettings::SoundVolume, &ParentSettings::SetSoundVolume, -1},
        {CornerAction::SoundUp, &ParentSettings::SoundVolume, &ParentSettings::SetSoundVolume, 1},
        {CornerAction::MusicDown, &ParentSettings::MusicVolume, &ParentSettings::SetMusicVolume, -1},
        {CornerAction::MusicUp, &ParentSettings::MusicVolume, &ParentSettings::SetMusicVolume, 1},
    }};
    // With a step of 0.25, a volume of 0.6 is 2.4 steps and rounds to 2, so a step up sets 0.75
    // and a step down sets 0.25.
    for (const VolumeStep& v : kVolumeSteps) {
        // Whole steps, so that a volume set elsewhere comes back onto the corner's scale.
        if (v.action == action)
            v.set((std::round(v.get() / ParentSettings::kVolumeStep) + v.steps) *
                  ParentSettings::kVolumeStep);
    }
    switch (action) {
        case CornerAction::CalmMode:
            ParentSettings::SetCalmMode(!ParentSettings::CalmMode());
            break;
        case CornerAction::AskBeforeVideo:
            ParentSettings::SetAskBeforeVideo(!ParentSettings::AskBeforeVideo());
            break;
        case CornerAction::Language:
            ParentSettings::SetLanguage(language);
            break;
        case CornerAction::Reset:
            // Asking again while a question is open goes back to the first question, so an earlier
            // yes no longer counts.
            _resetAsked = true;
            _resetAnswers = 0;
            break;
        case CornerAction::ResetYes:
            AnswerReset(true);
            break;
        case CornerAction::ResetNo:
            AnswerReset(false);
            break;
        default:
            break;  // the volume steps above
    }
    Refresh();
}

// The first yes raises the count to 1, and the Refresh at the end of Do then shows the second
// question. The second yes reaches 2, the size of kResetQuestions, and carries out the reset.
// Answers without an open question are ignored.
void ParentsCorner::AnswerReset(bool yes) {
    if (!_resetAsked) return;
    if (!yes) {
        _resetAsked = false;
        _resetAnswers = 0;
        return;
    }
    if (++_resetAnswers < static_cast<int>(kResetQuestions.size())) return;
    // Cleared before the reset because Do still calls Refresh afterwards, where a count of 2 with
    // the question open would index past the two questions.
    _resetAsked = false;
    _resetAnswers = 0;
    ParentSettings::ResetProgress();
    // The scene starts again from what is stored now, so nothing of the old progress stays shown.
    world().GetService<platform::SceneManager>().LoadScene(world().activeScene().name());
}

void ParentsCorner::SetText(const std::string& name, const std::string& text) {
    platform::SceneObject* o = Below(sceneObject(), name);
    // A missing object, or one without a UiText, is passed over, so a layout may leave texts out.
    if (auto* t = o != nullptr ? o->GetComponent<platform::UiText>() : nullptr) t->text = text;
}

void ParentsCorner::Refresh() {
    for (const Label& label : kLabels)
        SetText(std::string(label.object), TextTranslator::Translate(label.key));
    for (const Toggle& toggle : kToggles)
        SetText(std::string(toggle.stateText),
                TextTranslator::Translate(toggle.get() ? "corner_on" : "corner_off"));
    for (const Level& level : kLevels) {
        platform::SceneObject* o = Below(sceneObject(), level.bar);
        if (auto* bar = o != nullptr ? o->GetComponent<platform::UiImage>() : nullptr)
            bar->fillAmount = level.get();
    }
    // When the language in use is not one of kLanguages, no button matches and all of them get the
    // dimmer colour.
    const std::string chosen = ParentSettings::Language();
    for (std::string_view language : ParentSettings::kLanguages) {
        platform::SceneObject* o =
            Below(sceneObject(), std::string(kLanguageButtonPrefix) + std::string(language));
        if (auto* image = o != nullptr ? o->GetComponent<platform::UiImage>() : nullptr)
            image->color = language == chosen ? kChosen : kNotChosen;
    }
    if (platform::SceneObject* confirm = Below(sceneObject(), kConfirmName)) {
        // While a reset is asked for, _resetAnswers is 0 or 1 and picks the question directly.
        confirm->SetActive(_resetAsked);
        if (_resetAsked) SetText("TextConfirm", TextTranslator::Translate(kResetQuestions[_resetAnswers]));
    }
}

}  // namespace game
