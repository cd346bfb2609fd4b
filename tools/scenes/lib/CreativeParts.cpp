// The creative tools of a dressing scene: the drifting camera, the backgrounds with their panel of
// buttons, and the drawing mode with its palette of pencils.
#include "Parts.h"
#include "creative/BackgroundController.h"
#include "creative/BackgroundItem.h"
#include "creative/ButtonBackground.h"
#include "creative/ButtonColor.h"
#include "creative/ButtonDraw.h"
#include "creative/ButtonDrawCancel.h"
#include "creative/ButtonDrawOK.h"
#include "creative/ButtonShowBackgrounds.h"
#include "creative/DrawController.h"
#include "economy/ChargeableUI.h"
#include "platform/anim/Animator.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/CameraController.h"
#include "ui/PanelAlign.h"
#include "ui/PanelType.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2;

namespace {

constexpr const char* kPanelLayer = "UI";

std::string PanelName(game::PanelType type) {
    return std::string(platform::EnumName(type));
}

// A sliding panel under the panel holder with a world canvas that takes presses; its canvas root.
Transform& SlidingPanel(Draft& d, const std::string& name, const std::string& values) {
    const Layout& l = d.layout();
    SceneObject& o = d.Object(name, &d.Kept("panels").transform());
    auto& panel = o.AddComponent<game::PanelAlign>();
    panel.curDecType = game::DecType::NONE;  // it holds no items
    panel.currentPanelType = *platform::EnumFromName<game::PanelAlign::PanelType>(l.Text(values + "/edge"));
    panel.currentPanelState = game::PanelAlign::PanelState::hide;
    panel.deltaStepShow = l.Number(values + "/deltaStepShow");
    panel.deltaStepHide = l.Number(values + "/deltaStepHide");
    panel.deltaStepOtherAxis = l.Number(values + "/deltaStepOtherAxis");
    SceneObject& frame = d.Object("Frame", &o.transform());
    d.AddWorldCanvas(frame, l.Pair(values + "/size"), kPanelLayer, l.Whole(values + "/order"), true);
    d.Image(d.Filling("Back", frame.transform()), l.Text("sprites/panelFrame"), l.Colour(values + "/color"));
    return frame.transform();
}

// A price tag on a canvas button: a coin plate with the price, shown until the button is bought.
void PriceTag(Draft& d, RectTransform& button, int price) {
    const Layout& l = d.layout();
    auto& tag = button.sceneObject().AddComponent<game::ChargeableUI>();
    tag.price = price;
    tag.isPurchasedByDefault = price == 0;
    RectTransform& badge = d.Element(game::Chargeable::kCoinBadgeName, button.transform(),
                                     l.Pair("creative/badge/size"), l.Pair("creative/badge/at"));
    d.Image(badge, l.Text("sprites/coinBadge"), l.Colour("creative/badge/color")).raycastTarget = false;
    d.Text(d.Filling(game::Chargeable::kPriceTextName, badge.transform()), std::to_string(price),
           l.Whole("creative/badge/fontSize"), l.Colour("creative/badge/textColor"));
}

// A round button with a symbol on it.
RectTransform& SymbolButton(Draft& d, const std::string& name, Transform& parent, const std::string& values,
                            Vector2 at) {
    const Layout& l = d.layout();
    RectTransform& element = d.Element(name, parent, l.Pair("creative/button/size"), at);
    d.Button(element, l.Text("sprites/panelFrame"), l.Colour(values + "/color"));
    d.Text(d.Filling("Symbol", element.transform()), l.Text(values + "/symbol"),
           l.Whole("creative/button/fontSize"), l.Colour("creative/button/textColor"));
    return element;
}

// The animation that raises the chosen pencil: its "Visual" slides out while "show" is true.
void PencilAnimator(Draft& d, SceneObject& pencil) {
    auto& anim = pencil.AddComponent<platform::Animator>();
    anim.parameters = {{"show", "Bool"}};
    const float seconds = d.layout().Number("creative/palette/liftSeconds");
    platform::AnimatorMotion lift{"Hold", "Position", "Visual", d.layout().Pair("creative/palette/lift"),
                                  seconds};
    anim.states = {{"Idle"}, {"Shown", 1.0f, "", {lift}}};
    anim.transitions = {{"Idle", "Shown", "Bool", "show", true},
                        {"Shown", "Idle", "Bool", "show", false, 0.0f, seconds}};
    anim.defaultState = "Idle";
}

// The screen-fixed corner canvas that holds the buttons opening the tools.
Transform& ToolsCanvas(Draft& d) {
    const Layout& l = d.layout();
    SceneObject& o = d.Object("ToolsCanvas");
    o.AddComponent<RectTransform>();
    auto& scaler = o.AddComponent<platform::CanvasScaler>();
    scaler.uiScaleMode = platform::CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = l.Pair("creative/tools/referenceResolution");
    scaler.matchWidthOrHeight = 1.0f;
    o.AddComponent<platform::GraphicRaycaster>();
    auto& canvas = o.AddComponent<platform::Canvas>();
    canvas.renderMode = platform::CanvasRenderMode::ScreenSpaceOverlay;
    canvas.sortingOrder = l.Whole("creative/tools/order");
    d.Keep("tools", o);
    return o.transform();
}

Transform& Tools(Draft& d) {
    return d.Kept("tools").transform();
}

// A tool button in the lower left corner, the `slot`-th from the left.
RectTransform& ToolButton(Draft& d, const std::string& name, const std::string& values, int slot) {
    const Layout& l = d.layout();
    const float pitch = l.Number("creative/tools/pitch");
    RectTransform& button = SymbolButton(d, name, Tools(d), values, {});
    button.anchorMin = button.anchorMax = {0, 0};
    button.anchoredPosition = l.Pair("creative/tools/first") + Vector2{pitch * static_cast<float>(slot), 0};
    return button;
}

}  // namespace

void CameraDrift(Draft& d) {
    auto& controller = d.Kept("camera").AddComponent<game::CameraController>();
    controller.speedScale = d.layout().Number("creative/camera/speedScale");
}

void Backgrounds(Draft& d) {
    const Layout& l = d.layout();
    const CharacterRow& who = d.tables().Character(d.row().character);
    const BackgroundRow& start = d.tables().Background(d.row().name, who.background);
    SceneObject& root = d.Object("Backgrounds");
    auto& controller = root.AddComponent<game::BackgroundController>();
    Transform& panel =
        SlidingPanel(d, PanelName(game::PanelType::UIBackrounds), "creative/backgrounds/panel");
    const float pitch = l.Number("creative/backgrounds/thumbPitch");
    std::vector<const BackgroundRow*> rows;
    for (const BackgroundRow& row : d.tables().backgrounds) {
        if (row.scene == d.row().name) rows.push_back(&row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BackgroundRow& row = *rows[i];
        const std::string number = " (" + std::to_string(i + 1) + ")";
        SceneObject& o = d.Object("Background" + number, &root.transform(), row.position);
        d.AddSprite(o, row.sprite, "Background", 0);
        auto& item = o.AddComponent<game::BackgroundItem>();
        item.maxLeft = row.maxLeft;
        item.maxRight = row.maxRight;
        item.maxTop = row.maxTop;
        item.maxBottom = row.maxBottom;
        item.minSpeed = l.Number("creative/backgrounds/minSpeed");
        item.maxSpeed = l.Number("creative/backgrounds/maxSpeed");
        if (&row == &start) controller.curBackgroundItem = &item;

        const float x = (static_cast<float>(i) - static_cast<float>(rows.size() - 1) / 2.0f) * pitch;
        RectTransform& button =
            d.Element("BG" + number, panel, l.Pair("creative/backgrounds/thumbSize"), {x, 0});
        d.Button(button, row.sprite, platform::Color::white());
        button.sceneObject().AddComponent<game::ButtonBackground>();
        const auto price = l.At("creative/backgrounds/prices").find(row.name);
        PriceTag(d, button, price != l.At("creative/backgrounds/prices").end() ? price->get<int>() : 0);
    }
    if (!d.scene().FindObject("ToolsCanvas", true)) ToolsCanvas(d);
    ToolButton(d, "ButtonShowBackgrounds", "creative/backgrounds/button", 1)
        .sceneObject()
        .AddComponent<game::ButtonShowBackgrounds>();
}

void Palette(Draft& d) {
    const Layout& l = d.layout();
    d.Object("DrawController").AddComponent<game::DrawController>();
    Transform& panel = SlidingPanel(d, PanelName(game::PanelType::Colors), "creative/palette/panel");
    const auto& colours = l.At("creative/palette/pencils");
    const float pitch = l.Number("creative/palette/pencilPitch");
    const Vector2 size = l.Pair("creative/palette/pencilSize");
    const float top = pitch * static_cast<float>(colours.size()) / 2.0f;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::string name = "Pencil (" + std::to_string(i + 1) + ")";
        RectTransform& pencil = d.Element(name, panel, size, {0, top - pitch * static_cast<float>(i)});
        d.Button(pencil, "", platform::Color::clear());
        RectTransform& visual = d.Filling("Visual", pencil.transform());
        d.Image(d.Filling("PencilDrawable", visual.transform()), l.Text("sprites/panelFrame"),
                platform::Color::white())
            .raycastTarget = false;
        auto& button = pencil.sceneObject().AddComponent<game::ButtonColor>();
        button.color = Layout(nlohmann::json{{"c", colours[i]}}).Colour("c");
        PencilAnimator(d, pencil.sceneObject());
    }
    const Vector2 below{0, -top - pitch * 0.5f};
    const float apart = l.Number("creative/palette/okCancelApart");
    SymbolButton(d, "ButtonDrawOK", panel, "creative/palette/ok", below + Vector2{-apart, 0})
        .sceneObject()
        .AddComponent<game::ButtonDrawOK>();
    SymbolButton(d, "ButtonDrawCancel", panel, "creative/palette/cancel", below + Vector2{apart, 0})
        .sceneObject()
        .AddComponent<game::ButtonDrawCancel>();
    if (!d.scene().FindObject("ToolsCanvas", true)) ToolsCanvas(d);
    RectTransform& draw = ToolButton(d, "ButtonDraw", "creative/palette/button", 0);
    draw.sceneObject().AddComponent<game::ButtonDraw>();
    PriceTag(d, draw, l.Whole("creative/palette/drawPrice"));
}

}  // namespace scenes::part
