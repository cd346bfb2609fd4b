// The controls of a dressing scene: the level loop's objects, the item-kind menu on the left edge,
// the top bar with the menu button, level and timer, and the level-completed window.
#include "Parts.h"
#include "economy/ButtonPurchase.h"
#include "economy/ChargeableUI.h"
#include "flow/ButtonDecTypeSelect.h"
#include "flow/ButtonMenu.h"
#include "flow/ButtonNextLevel.h"
#include "flow/ButtonTrash.h"
#include "flow/DebugPrepareForScreenshots.h"
#include "flow/GameController.h"
#include "flow/PanelLevelCompleted.h"
#include "flow/ProgressController.h"
#include "flow/Progressbar.h"
#include "flow/TextLevel.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PanelAlign.h"
#include "ui/PanelType.h"
#include "ui/PanelUICamera.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2;

namespace {

constexpr const char* kUiLayer = "UI";

// A sliding panel of controls: its edge and factors from the layout section, its controls on a
// canvas in the world that takes presses. Gives the canvas's root element.
RectTransform& ControlPanel(Draft& d, const std::string& name, const std::string& section) {
    const Layout& l = d.layout();
    SceneObject& o = d.Object(name, &d.Kept("panels").transform());
    auto& panel = o.AddComponent<game::PanelAlign>();
    panel.curDecType = game::DecType::NONE;
    panel.currentPanelType = *platform::EnumFromName<game::PanelAlign::PanelType>(l.Text(section + "/edge"));
    panel.currentPanelState = game::PanelAlign::PanelState::hide;
    panel.deltaStepShow = l.Number(section + "/deltaStepShow");
    panel.deltaStepHide = l.Number(section + "/deltaStepHide");
    panel.deltaStepOtherAxis = l.Number(section + "/deltaStepOtherAxis");
    panel.isNeverHide = l.Flag(section + "/isNeverHide");
    SceneObject& canvas = d.Object("Canvas", &o.transform());
    d.AddWorldCanvas(canvas, l.Pair(section + "/size"), kUiLayer, l.Whole(section + "/canvasOrder"), true);
    d.Image(d.Filling("Back", canvas.transform()), l.Text("sprites/panelFrame"),
            l.Colour(section + "/frameColor"));
    d.Keep(section, o);
    return *canvas.GetComponent<RectTransform>();
}

// An element from a layout entry with "size" and "at".
RectTransform& Placed(Draft& d, const std::string& name, Transform& parent, const std::string& entry) {
    return d.Element(name, parent, d.layout().Pair(entry + "/size"), d.layout().Pair(entry + "/at"));
}

// A text from a layout entry with "size", "at" and "fontSize", in the layout's text colour.
platform::UiText& PlacedText(Draft& d, const std::string& name, Transform& parent, const std::string& entry,
                             const std::string& text) {
    return d.Text(Placed(d, name, parent, entry), text, d.layout().Whole(entry + "/fontSize"),
                  d.layout().Colour("textColor"));
}

platform::Animator& Animation(Draft& d, SceneObject& o, const std::string& name) {
    auto& animator = o.AddComponent<platform::Animator>();
    d.SetFields(animator, d.layout().At("animations/" + name), "layout.json animations/" + name);
    return animator;
}

// The coin badge of a price tag on a button: a plate with the price, itself a button that buys.
void AddUiBadge(Draft& d, Transform& button, int price) {
    RectTransform& badge = Placed(d, game::Chargeable::kCoinBadgeName, button, "kindMenu/badge");
    d.Button(badge, d.layout().Text("sprites/coinBadge"), d.layout().Colour("kindMenu/badge/color"));
    badge.sceneObject().AddComponent<game::ButtonPurchase>();
    d.Text(d.Filling(game::Chargeable::kPriceTextName, badge.transform()), std::to_string(price),
           d.layout().Whole("kindMenu/badge/fontSize"), d.layout().Colour("textColor"));
}

// The place of the n-th button of the menu's grid, rows from the top.
Vector2 GridPlace(const Layout& l, int n) {
    const int columns = l.Whole("kindMenu/columns");
    const Vector2 pitch = l.Pair("kindMenu/pitch");
    const Vector2 first = l.Pair("kindMenu/first");
    return {first.x + static_cast<float>(n % columns) * pitch.x,
            first.y - static_cast<float>(n / columns) * pitch.y};
}

}  // namespace

void GameLoop(Draft& d) {
    SceneObject& o = d.Object("GameController");
    o.AddComponent<game::GameController>();
    o.AddComponent<game::ProgressController>();
}

void KindMenu(Draft& d) {
    const Layout& l = d.layout();
    const CharacterRow& who = d.tables().Character(d.row().character);
    const WardrobeRow& wardrobe = d.tables().Wardrobe(who.name);
    RectTransform& canvas =
        ControlPanel(d, std::string(platform::EnumName(game::PanelType::MenuItems)), "kindMenu");
    const Vector2 size = l.Pair("kindMenu/buttonSize");
    int n = 0;
    for (const SlotRow& kind : wardrobe.slots) {
        RectTransform& button = d.Element("Button_" + kind.kind, canvas.transform(), size, GridPlace(l, n++));
        d.Button(button, l.Text("sprites/kindButton"), l.Colour("kindMenu/buttonColor"));
        auto& select = button.sceneObject().AddComponent<game::ButtonDecTypeSelect>();
        select.curDecType = kind.decType;
        const auto price = who.kindPrices.find(kind.kind);
        auto& tag = button.sceneObject().AddComponent<game::ChargeableUI>();
        tag.price = price != who.kindPrices.end() ? price->second : 0;
        tag.isPurchasedByDefault = tag.price == 0;
        const ItemRow* first = nullptr;
        for (const ItemRow& item : wardrobe.items) {
            if (item.kind == kind.kind && first == nullptr) first = &item;
        }
        if (first == nullptr)
            throw DataError("wardrobe.json " + who.name + ": no item of the kind " + kind.kind);
        RectTransform& icon = d.Element("Icon", button.transform(), l.Pair("kindMenu/iconSize"));
        d.Image(icon, first->icon.sprite, platform::Color::white()).raycastTarget = false;
        AddUiBadge(d, button.transform(), tag.price);
    }
    RectTransform& trash = d.Element("ButtonTrash", canvas.transform(), size, GridPlace(l, n));
    d.Button(trash, l.Text("sprites/trashButton"), l.Colour("kindMenu/trashColor"));
    trash.sceneObject().AddComponent<game::ButtonTrash>();
    PlacedText(d, "Label", trash.transform(), "kindMenu/trashLabel", l.Text("kindMenu/trashLabel/text"));
}

void MainPanel(Draft& d) {
    const Layout& l = d.layout();
    RectTransform& canvas =
        ControlPanel(d, std::string(platform::EnumName(game::PanelType::MainPanel)), "mainPanel");
    RectTransform& menu = Placed(d, "ButtonMenu", canvas.transform(), "mainPanel/menuButton");
    d.Button(menu, l.Text("sprites/menuButton"), l.Colour("mainPanel/menuButton/color"));
    menu.sceneObject().AddComponent<game::ButtonMenu>();
    PlacedText(d, "Label", menu.transform(), "mainPanel/menuButton/label",
               l.Text("mainPanel/menuButton/label/text"));

    platform::UiText& level =
        PlacedText(d, "TextLevel", canvas.transform(), "mainPanel/levelText", "Level: 0");
    Animation(d, level.sceneObject(), "bump");
    level.sceneObject().AddComponent<game::TextLevel>();

    RectTransform& timer = Placed(d, "Timer", canvas.transform(), "mainPanel/timer");
    d.Image(timer, l.Text("sprites/timerFrame"), l.Colour("mainPanel/timer/frameColor"));
    RectTransform& fill = Placed(d, game::Progressbar::kFillName, timer.transform(), "mainPanel/timer/fill");
    fill.pivot = {0, 0.5f};
    fill.anchorMin = fill.anchorMax = {0, 0.5f};
    d.Image(fill, l.Text("sprites/timerFill"), l.Colour("mainPanel/timer/fill/color")).raycastTarget = false;
    fill.transform().SetLocalScale({0, 1, 1});
    timer.sceneObject().AddComponent<game::Progressbar>();
}

void LevelCompleted(Draft& d) {
    const Layout& l = d.layout();
    SceneObject& root = d.Object("ModalCanvas");
    root.AddComponent<RectTransform>();
    auto& scaler = root.AddComponent<platform::CanvasScaler>();
    scaler.uiScaleMode = platform::CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = l.Pair("modal/referenceResolution");
    scaler.matchWidthOrHeight = 1.0f;
    root.AddComponent<platform::GraphicRaycaster>();
    root.AddComponent<platform::Canvas>();
    root.AddComponent<game::PanelUICamera>();
    d.Keep("modalCanvas", root);

    RectTransform& panel = d.Filling("PanelLevelCompleted", root.transform());
    RectTransform& window = d.Filling("PanelObj", panel.transform());
    d.Image(window, "", l.Colour("modal/dimColor"));
    RectTransform& frame = Placed(d, "Window", window.transform(), "levelCompleted/window");
    d.Image(frame, l.Text("sprites/modalFrame"), l.Colour("levelCompleted/window/color"));
    Animation(d, window.sceneObject(), "appear");
    PlacedText(d, game::PanelLevelCompleted::kLevelTextName, frame.transform(), "levelCompleted/levelText",
               "Level: 0");
    PlacedText(d, game::PanelLevelCompleted::kCoinsTextName, frame.transform(), "levelCompleted/coinsText",
               "0 Collected!");
    RectTransform& next = Placed(d, "ButtonNextLevel", frame.transform(), "levelCompleted/nextButton");
    d.Button(next, l.Text("sprites/nextButton"), l.Colour("levelCompleted/nextButton/color"));
    next.sceneObject().AddComponent<game::ButtonNextLevel>();
    PlacedText(d, "Label", next.transform(), "levelCompleted/nextButton/label",
               l.Text("levelCompleted/nextButton/label/text"));
    panel.sceneObject().AddComponent<game::PanelLevelCompleted>();
}

void ScreenshotKey(Draft& d) {
    auto& key = d.Object("ScreenshotKey").AddComponent<game::DebugPrepareForScreenshots>();
    for (const std::string& role : d.layout().At("screenshotKey/hides").get<std::vector<std::string>>())
        key.list_ObjsToHide.emplace_back(d.Kept(role));
}

}  // namespace scenes::part
