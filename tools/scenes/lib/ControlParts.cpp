// The controls of a dressing scene: the level loop's objects, the item-kind menu, the top bar with
// the menu button and the timer bar carrying the level, and the level-completed window.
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
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/PanelAlign.h"
#include "ui/PanelType.h"
#include "ui/PanelUICamera.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

constexpr const char* kUiLayer = "UI";

}  // namespace

// Makes a panel under the kept "panels" object and returns its canvas, where the caller adds the
// controls. The section does double duty: it prefixes the layout keys and is the role under which
// the panel is kept, so ScreenshotKey can name the panel by it.
RectTransform& ControlPanel(Draft& d, const std::string& name, const std::string& section) {
    const Layout& l = d.layout();
    SceneObject& o = d.Object(name, &d.Kept("panels").transform());
    const float scale = l.Number(section + "/scale");
    o.transform().SetLocalScale({scale, scale, 1});
    auto& panel = o.AddComponent<game::PanelAlign>();
    // NONE, since this panel belongs to no item kind, unlike those of MakeItemPanel.
    panel.curDecType = game::DecType::NONE;
    // The section's edge text has to name a PanelType value, because the result is dereferenced
    // directly.
    panel.currentPanelType = *platform::EnumFromName<game::PanelAlign::PanelType>(l.Text(section + "/edge"));
    panel.currentPanelState = game::PanelAlign::PanelState::hide;
    panel.deltaStepShow = l.Number(section + "/deltaStepShow");
    panel.deltaStepHide = l.Number(section + "/deltaStepHide");
    panel.deltaStepOtherAxis = l.Number(section + "/deltaStepOtherAxis");
    panel.isNeverHide = l.Flag(section + "/isNeverHide");
    SceneObject& canvas = d.Object("Canvas", &o.transform());
    d.AddWorldCanvas(canvas, l.Pair(section + "/size"), kUiLayer, l.Whole(section + "/canvasOrder"), true);
    // An empty frameSprite means no frame. A frame is no raycast target, so it doesn't take clicks
    // meant for other elements.
    if (const std::string frame = l.Text(section + "/frameSprite"); !frame.empty())
        d.Image(d.Filling("Frame", canvas.transform()), frame, platform::Color::white()).raycastTarget =
            false;
    d.Keep(section, o);
    return *canvas.GetComponent<RectTransform>();
}

// Fills row by row from n = 0, with rows going down because the row is subtracted from y. With 2
// columns, pitch (100, 80) and first (-50, 120), n = 3 is column 1, row 1, at (50, 40). The number
// of columns must be above 0.
Vector2 GridPlace(const Layout& l, const std::string& grid, int n) {
    const int columns = l.Whole(grid + "/columns");
    const Vector2 pitch = l.Pair(grid + "/pitch");
    const Vector2 first = l.Pair(grid + "/first");
    return {first.x + static_cast<float>(n % columns) * pitch.x,
            first.y - static_cast<float>(n / columns) * pitch.y};
}

void PriceTag(Draft& d, RectTransform& button, int price) {
    auto& tag = button.sceneObject().AddComponent<game::ChargeableUI>();
    tag.price = price;
    // A free button still gets its badge below; this flag is what marks it as bought from the
    // start.
    tag.isPurchasedByDefault = price == 0;
    RectTransform& badge =
        d.PlacedButton(game::Chargeable::kCoinBadgeName, button.transform(), "kindMenu/badge");
    badge.sceneObject().AddComponent<game::ButtonPurchase>();
    d.PlacedText(game::Chargeable::kPriceTextName, badge.transform(), "kindMenu/badge/price",
                 std::to_string(price));
}

void GameLoop(Draft& d) {
    SceneObject& o = d.Object("GameController");
    o.AddComponent<game::GameController>();
    o.AddComponent<game::ProgressController>();
}

// Goes through the same wardrobe slots as ItemPanels, so each button carries the curDecType of an
// item panel.
void KindMenu(Draft& d) {
    const Layout& l = d.layout();
    const CharacterRow& who = d.tables().Character(d.row().character);
    const WardrobeRow& wardrobe = d.tables().Wardrobe(who.name);
    RectTransform& canvas =
        ControlPanel(d, std::string(platform::EnumName(game::PanelType::MenuItems)), "kindMenu");
    const Vector2 size = l.Pair("kindMenu/buttonSize");
    int n = 0;
    for (const SlotRow& kind : wardrobe.slots) {
        RectTransform& button =
            d.Element("Button_" + kind.kind, canvas.transform(), size, GridPlace(l, "kindMenu", n++));
        // The sprite path is a prefix plus the kind, so a new kind needs a sprite of that name.
        d.Button(button, l.Text("kindMenu/buttonSprite") + kind.kind, platform::Color::white());
        button.sceneObject().AddComponent<game::ButtonDecTypeSelect>().curDecType = kind.decType;
        const auto price = who.kindPrices.find(kind.kind);
        // A kind without an entry costs 0; there is no second price to fall back on, as there is
        // for items.
        PriceTag(d, button, price != who.kindPrices.end() ? price->second : 0);
    }
    // After the loop n is the first free place, so the trash button follows the last kind: with 7
    // kinds at 0 to 6 it stands at 7.
    RectTransform& trash = d.Element("ButtonTrash", canvas.transform(), size, GridPlace(l, "kindMenu", n));
    d.Button(trash, l.Text("kindMenu/trashSprite"), platform::Color::white());
    trash.sceneObject().AddComponent<game::ButtonTrash>();
}

void MainPanel(Draft& d) {
    const Layout& l = d.layout();
    RectTransform& canvas =
        ControlPanel(d, std::string(platform::EnumName(game::PanelType::MainPanel)), "mainPanel");
    d.PlacedButton("ButtonMenu", canvas.transform(), "mainPanel/menuButton")
        .sceneObject()
        .AddComponent<game::ButtonMenu>();

    RectTransform& timer = d.Placed("Timer", canvas.transform(), "mainPanel/timer");
    d.Image(timer, l.Text("mainPanel/timer/sprite"), platform::Color::white()).raycastTarget = false;
    RectTransform& fill = d.Placed(game::Progressbar::kFillName, timer.transform(), "mainPanel/timer/fill");
    // With the pivot at the left edge, the x scale of 0 set below starts the bar empty and lets it
    // grow to the right.
    fill.pivot = {0, 0.5f};
    d.Image(fill, l.Text("mainPanel/timer/fill/sprite"), platform::Color::white()).raycastTarget = false;
    fill.transform().SetLocalScale({0, 1, 1});
    timer.sceneObject().AddComponent<game::Progressbar>();
    platform::UiText& level = d.PlacedText("TextLevel", timer.transform(), "mainPanel/levelText", "Level: 0");
    d.Animate(level.sceneObject(), "bump");
    level.sceneObject().AddComponent<game::TextLevel>();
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
    // Kept by role so that another part can put a window on this canvas or list it for hiding.
    d.Keep("modalCanvas", root);

    RectTransform& panel = d.Filling("PanelLevelCompleted", root.transform());
    RectTransform& frame = ModalWindow(d, panel, "levelCompleted");
    d.PlacedText(game::PanelLevelCompleted::kLevelTextName, frame.transform(), "levelCompleted/levelText",
                 "Level: 0");
    d.PlacedText(game::PanelLevelCompleted::kCoinsTextName, frame.transform(), "levelCompleted/coinsText",
                 "0 Collected!");
    d.PlacedButton("ButtonNextLevel", frame.transform(), "levelCompleted/nextButton")
        .sceneObject()
        .AddComponent<game::ButtonNextLevel>();
    // The component sits on the outer panel, not on PanelObj inside it, and is added once the
    // texts whose names it defines are there.
    panel.sceneObject().AddComponent<game::PanelLevelCompleted>();
}

// Puts a tinted veil into the panel with the window as its child, and returns the window for the
// caller's texts and buttons. The window's layout keys start with the section, while the veil's
// colour is one setting shared by every window made here.
RectTransform& ModalWindow(Draft& d, RectTransform& panel, const std::string& section) {
    const Layout& l = d.layout();
    RectTransform& veil = d.Filling("PanelObj", panel.transform());
    d.Image(veil, "", l.Colour("modal/dimColor"));
    RectTransform& window = d.Placed("Window", veil.transform(), section + "/window");
    const float scale = l.Number(section + "/window/scale");
    window.transform().SetLocalScale({scale, scale, 1});
    d.Image(window, l.Text(section + "/window/sprite"), platform::Color::white());
    d.Animate(veil.sceneObject(), "appear");
    return window;
}

void ScreenshotKey(Draft& d) {
    auto& key = d.Object("ScreenshotKey").AddComponent<game::DebugPrepareForScreenshots>();
    // The layout lists roles, not object names. Each must have been kept before, so this part has
    // to come after the parts that make them; "character", "kindMenu" and "modalCanvas" are roles
    // kept that way.
    for (const std::string& role : d.layout().At("screenshotKey/hides").get<std::vector<std::string>>())
        key.list_ObjsToHide.emplace_back(d.Kept(role));
}

}  // namespace scenes::part
