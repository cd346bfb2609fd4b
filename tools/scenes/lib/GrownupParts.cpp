// The grown-ups' parts of a scene: the parental gate and the parents' corner, two modal windows on
// a screen canvas of their own drawn over every other, and the button that leads to them.
#include "Parts.h"
#include "parents/ButtonGateKey.h"
#include "parents/ButtonParents.h"
#include "parents/ButtonParentsSetting.h"
#include "parents/ParentSettings.h"
#include "parents/ParentalGate.h"
#include "parents/ParentsCorner.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PanelUICamera.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

// The name each language goes by in its own words, on its button.
constexpr std::array<std::pair<std::string_view, const char*>, 4> kOwnNames{
    {{"English", "English"}, {"Russian", "Русский"}, {"Spanish", "Español"}, {"Portuguese", "Português"}}};

// Starts from the shared ScreenCanvas and changes only how its canvas is drawn. That canvas
// component has to be on the root already, since it is fetched here and not added.
SceneObject& ParentsCanvas(Draft& d) {
    SceneObject& root = ScreenCanvas(d, "ParentsCanvas");
    // Through the main camera, on the windows' layer above the other windows.
    auto& canvas = *root.GetComponent<platform::Canvas>();
    canvas.renderMode = platform::CanvasRenderMode::ScreenSpaceCamera;
    canvas.worldCamera = &d.camera();
    canvas.sortingLayerName = game::PanelUICamera::kSortingLayer;
    // Other modal windows share this layer, so the order decides between them: it has to be
    // greater than theirs for the gate to cover an open window.
    canvas.sortingOrder = d.layout().Whole("parents/canvasOrder");
    return root;
}

// A button of the corner with its action, and its text on it when it has one.
RectTransform& SettingButton(Draft& d, const std::string& name, platform::Transform& parent,
                             const std::string& entry, game::CornerAction action) {
    RectTransform& button = d.PlacedButton(name, parent, entry);
    button.sceneObject().AddComponent<game::ButtonParentsSetting>().action = action;
    return button;
}

void Label(Draft& d, const std::string& name, platform::Transform& parent, const std::string& entry) {
    d.PlacedText(name, parent, entry, "").alignment = platform::TextAnchor::MiddleLeft;
}

// `what` does two jobs: it picks the row of the layout table and goes into the objects' names.
// "Sound" reads parents/corner/Sound/label, /down, /up and /bar, and makes TextSound, SoundDown,
// SoundUp, SoundTrack and ImageSoundLevel, so a new name here needs a table row to match.
void VolumeRow(Draft& d, platform::Transform& window, const std::string& what, game::CornerAction down,
               game::CornerAction up) {
    const Layout& l = d.layout();
    const std::string row = "parents/corner/" + what;
    Label(d, "Text" + what, window, row + "/label");
    d.PlacedText("Minus", SettingButton(d, what + "Down", window, row + "/down", down).transform(),
                 "parents/corner/stepText", "−");
    d.PlacedText("Plus", SettingButton(d, what + "Up", window, row + "/up", up).transform(),
                 "parents/corner/stepText", "+");
    RectTransform& track = d.Placed(what + "Track", window, row + "/bar");
    d.Image(track, "", l.Colour("parents/corner/barTrack")).raycastTarget = false;
    // The fill is a child of the track and covers it whole as built; the level itself is not set
    // here. Neither image takes presses.
    RectTransform& fill = d.Filling("Image" + what + "Level", track.transform());
    d.Image(fill, "", l.Colour("parents/corner/barFill")).raycastTarget = false;
}

}  // namespace

// Builds the canvas as well as the gate on it, which is why this part has to be listed before
// parentsCorner. The children with a fixed role are named by game::ParentalGate's own constants,
// so a change of name there reaches the scene without an edit here.
void ParentalGate(Draft& d) {
    const Layout& l = d.layout();
    SceneObject& canvas = ParentsCanvas(d);
    d.Keep("parentsCanvas", canvas);
    RectTransform& panel = d.Filling("ParentalGate", canvas.transform());
    RectTransform& window = ModalWindow(d, panel, "parents/gate");
    d.PlacedText("TextTitle", window.transform(), "parents/gate/title", "").color = platform::Color::white();
    d.PlacedText(game::ParentalGate::kTextName, window.transform(), "parents/gate/text", "");
    RectTransform& hold =
        d.PlacedButton(game::ParentalGate::kHoldButtonName, window.transform(), "parents/gate/hold");
    // The bar of the hold goes with the hand, so that it leaves with it when the keys come.
    RectTransform& ring = d.Placed("HoldTrack", hold.transform(), "parents/gate/holdBar");
    d.Image(ring, "", l.Colour("parents/corner/barTrack")).raycastTarget = false;
    RectTransform& fill = d.Filling(game::ParentalGate::kHoldFillName, ring.transform());
    d.Image(fill, "", l.Colour("parents/corner/barFill")).raycastTarget = false;
    RectTransform& keys = d.Placed(game::ParentalGate::kKeysName, window.transform(), "parents/gate/keys");
    const Vector2 pitch = l.Pair("parents/gate/keys/pitch");
    for (int digit = 1; digit <= 9; ++digit) {
        const int n = digit - 1;
        // Keys 1 to 9 lie in three rows around the centre of their holder, with 1 at the upper
        // left. Digit 6 has n = 5, so its column is 5 % 3 - 1 = 1 and its row 1 - 5 / 3 = 0: right
        // of the middle. Digit 9 gives 1 and -1, the lower right.
        const Vector2 at{static_cast<float>(n % 3 - 1) * pitch.x, static_cast<float>(1 - n / 3) * pitch.y};
        RectTransform& key =
            d.Element("Key_" + std::to_string(digit), keys.transform(), l.Pair("parents/gate/keys/size"), at);
        d.Button(key, l.Text("parents/gate/keys/sprite"), platform::Color::white());
        key.sceneObject().AddComponent<game::ButtonGateKey>().digit = digit;
        d.PlacedText("Text", key.transform(), "parents/gate/keys/text", std::to_string(digit));
    }
    d.PlacedButton(game::ParentalGate::kCloseButtonName, window.transform(), "parents/gate/close");
    panel.sceneObject().AddComponent<game::ParentalGate>();
}

// Draws on the canvas that ParentalGate kept, so that part has to run first. The settings' buttons
// each carry a game::CornerAction that says what they change.
void ParentsCorner(Draft& d) {
    const Layout& l = d.layout();
    RectTransform& panel = d.Filling("ParentsCorner", d.Kept("parentsCanvas").transform());
    RectTransform& window = ModalWindow(d, panel, "parents/corner");
    platform::Transform& w = window.transform();
    d.PlacedText("TextTitle", w, "parents/corner/title", "").color = platform::Color::white();
    // A name here gives both the table row and the object names: "CalmMode" reads
    // parents/corner/CalmMode and makes TextCalmMode, ToggleCalmMode and TextCalmModeState.
    // Another toggle needs a line here and its label and toggle entries in the layout.
    const struct {
        const char* name;
        game::CornerAction action;
    } toggles[] = {{"CalmMode", game::CornerAction::CalmMode},
                   {"AskBeforeVideo", game::CornerAction::AskBeforeVideo}};
    for (const auto& toggle : toggles) {
        const std::string row = std::string("parents/corner/") + toggle.name;
        Label(d, std::string("Text") + toggle.name, w, row + "/label");
        RectTransform& button =
            SettingButton(d, std::string("Toggle") + toggle.name, w, row + "/toggle", toggle.action);
        d.PlacedText(std::string("Text") + toggle.name + "State", button.transform(),
                     "parents/corner/pillText", "");
    }
    VolumeRow(d, w, "Sound", game::CornerAction::SoundDown, game::CornerAction::SoundUp);
    VolumeRow(d, w, "Music", game::CornerAction::MusicDown, game::CornerAction::MusicUp);
    Label(d, "TextLanguage", w, "parents/corner/Language/label");
    const Vector2 first = l.Pair("parents/corner/Language/first");
    const float pitch = l.Number("parents/corner/Language/pitch");
    int n = 0;
    // The buttons run along one line in the order of kOwnNames: with first.x at -150 and a pitch
    // of 100 they stand at -150, -50, 50 and 150.
    for (const auto& [language, ownName] : kOwnNames) {
        const std::string name = game::ParentsCorner::kLanguageButtonPrefix + std::string(language);
        RectTransform& button = d.Element(name, w, l.Pair("parents/corner/Language/size"),
                                          {first.x + pitch * static_cast<float>(n++), first.y});
        d.Button(button, l.Text("parents/corner/Language/sprite"), platform::Color::white());
        auto& setting = button.sceneObject().AddComponent<game::ButtonParentsSetting>();
        setting.action = game::CornerAction::Language;
        // The English name is the key, here and in the object's name; ownName is only what the
        // button shows.
        setting.language = std::string(language);
        d.PlacedText("Text", button.transform(), "parents/corner/Language/text", ownName);
    }
    RectTransform& reset =
        SettingButton(d, "ButtonReset", w, "parents/corner/reset", game::CornerAction::Reset);
    d.PlacedText("TextReset", reset.transform(), "parents/corner/resetText", "");
    d.PlacedButton(game::ParentsCorner::kCloseButtonName, w, "parents/corner/close");

    // The question is a child of the window, over its settings. Its veil keeps raycastTarget as it
    // is, unlike the bars, because presses would otherwise go through to the settings beneath.
    RectTransform& confirm = d.Filling(game::ParentsCorner::kConfirmName, w);
    d.Image(confirm, "", l.Colour("modal/dimColor"));
    RectTransform& question = d.Placed("Question", confirm.transform(), "parents/confirm/window");
    d.Image(question, l.Text("parents/confirm/window/sprite"), platform::Color::white());
    d.PlacedText("TextConfirm", question.transform(), "parents/confirm/text", "");
    SettingButton(d, "ButtonResetYes", question.transform(), "parents/confirm/yes",
                  game::CornerAction::ResetYes);
    SettingButton(d, "ButtonResetNo", question.transform(), "parents/confirm/no",
                  game::CornerAction::ResetNo);
    // Switched off once built, so that the question stays out of sight until something activates
    // it.
    confirm.sceneObject().SetActive(false);
    panel.sceneObject().AddComponent<game::ParentsCorner>();
}

// Needs the mainPanel part first, with a child named "Canvas" to hold the button. Only the button
// is made here; the windows come from the two parts above.
void ParentsButton(Draft& d) {
    platform::Transform& bar = *d.Kept("mainPanel").transform().Find("Canvas");
    d.PlacedButton("ButtonParents", bar, "parents/button").sceneObject().AddComponent<game::ButtonParents>();
}

}  // namespace scenes::part
