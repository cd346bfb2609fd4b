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
#include "ui/CameraController.h"
#include "ui/PanelType.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2;

namespace {

std::string PanelName(game::PanelType type) {
    return std::string(platform::EnumName(type));
}

// The animation that raises the chosen pencil: its "Visual" slides out while "show" is true.
void PencilAnimator(Draft& d, SceneObject& pencil) {
    // The Bool "show" drives both transitions with opposite values, so setting it raises the
    // pencil and clearing it lets the pencil back down.
    auto& anim = pencil.AddComponent<platform::Animator>();
    anim.parameters = {{"show", "Bool"}};
    const float seconds = d.layout().Number("creative/palette/liftSeconds");
    // The motion finds its target by the name "Visual", the child that Palette makes under each
    // pencil; renaming one without the other leaves nothing to lift.
    platform::AnimatorMotion lift{"Hold", "Position", "Visual", d.layout().Pair("creative/palette/lift"),
                                  seconds};
    anim.states = {{"Idle"}, {"Shown", 1.0f, "", {lift}}};
    anim.transitions = {{"Idle", "Shown", "Bool", "show", true},
                        {"Shown", "Idle", "Bool", "show", false, 0.0f, seconds}};
    anim.defaultState = "Idle";
}

// The screen-fixed canvas that holds the buttons opening the tools, made by the first tool part
// that needs it.
Transform& Tools(Draft& d) {
    // Looked up by name, so whichever of Backgrounds and Palette runs first builds the canvas and
    // the other shares it. The name must stay the same here and where the object is made, or each
    // call would build another canvas.
    if (SceneObject* made = d.scene().FindObject("ToolsCanvas", true)) return made->transform();
    const Layout& l = d.layout();
    SceneObject& o = d.Object("ToolsCanvas");
    o.AddComponent<RectTransform>();
    auto& scaler = o.AddComponent<platform::CanvasScaler>();
    scaler.uiScaleMode = platform::CanvasScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = l.Pair("creative/tools/referenceResolution");
    // A match of 1 scales by the screen's height alone, so a wider screen does not enlarge the
    // buttons.
    scaler.matchWidthOrHeight = 1.0f;
    o.AddComponent<platform::GraphicRaycaster>();
    // Through the main camera on the "UI" layer, like the other controls: an overlay would draw
    // over the modal windows and take their presses.
    auto& canvas = o.AddComponent<platform::Canvas>();
    canvas.renderMode = platform::CanvasRenderMode::ScreenSpaceCamera;
    // The main camera has to exist by now, so the part that makes it must run before any part that
    // adds a tool button.
    canvas.worldCamera = &d.camera();
    canvas.sortingLayerName = "UI";
    canvas.sortingOrder = l.Whole("creative/tools/order");
    d.Keep("tools", o);
    return o.transform();
}

// A tool button in the column beside the left panel near the bottom, the `slot`-th from the top.
RectTransform& ToolButton(Draft& d, const std::string& name, const std::string& sprite, int slot) {
    const Layout& l = d.layout();
    RectTransform& button = d.Element(name, Tools(d), l.Pair("creative/tools/size"));
    d.Button(button, sprite, platform::Color::white());
    // Element places things from the parent's centre. Pinning both anchors to the lower left
    // corner makes the position below count from that corner instead, so the column stays by the
    // left edge at any screen width.
    button.anchorMin = button.anchorMax = {0, 0};
    // Slot 0 sits exactly at "first" and each further slot one pitch lower: with a pitch of 100,
    // slot 1 is 100 canvas units below slot 0. Palette takes slot 0 and Backgrounds slot 1, so a
    // new tool needs a number of its own.
    button.anchoredPosition = l.Pair("creative/tools/first") +
                              Vector2{0, -l.Number("creative/tools/pitch") * static_cast<float>(slot)};
    return button;
}

}  // namespace

void CameraDrift(Draft& d) {
    // The component goes on the camera's own object, which an earlier part must have kept under
    // "camera".
    auto& controller = d.Kept("camera").AddComponent<game::CameraController>();
    controller.speedScale = d.layout().Number("creative/camera/speedScale");
}

// Makes a world sprite and a thumbnail button for each background of this scene, and marks the one
// the character starts with.
void Backgrounds(Draft& d) {
    const Layout& l = d.layout();
    const CharacterRow& who = d.tables().Character(d.row().character);
    // This must stay a reference into the tables' own list: the loop below recognises the starting
    // row by its address, and a copy would match no row and leave curBackgroundItem unset.
    const BackgroundRow& start = d.tables().Background(d.row().name, who.background);
    SceneObject& root = d.Object("Backgrounds");
    auto& controller = root.AddComponent<game::BackgroundController>();
    d.Keep("background", root);
    RectTransform& panel =
        ControlPanel(d, PanelName(game::PanelType::UIBackrounds), "creative/backgrounds/panel");
    const float pitch = l.Number("creative/backgrounds/thumbPitch");
    // The rows are collected before anything is made, because centring the thumbnails needs their
    // total count.
    std::vector<const BackgroundRow*> rows;
    for (const BackgroundRow& row : d.tables().backgrounds) {
        if (row.scene == d.row().name) rows.push_back(&row);
    }
    const auto& prices = l.At("creative/backgrounds/prices");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BackgroundRow& row = *rows[i];
        // Counted from 1 among this scene's rows in table order, and shared by the pair:
        // "Background (2)" belongs to "BG (2)". Reordering the table therefore renames the
        // objects.
        const std::string number = " (" + std::to_string(i + 1) + ")";
        SceneObject& o = d.Object("Background" + number, &root.transform(), row.position);
        d.AddSprite(o, row.sprite, "Background", 0);
        auto& item = o.AddComponent<game::BackgroundItem>();
        // DressingStage reads the same four limits from the table as the camera's drift, so
        // widening them can also make the character smaller and its pulls steeper.
        item.maxLeft = row.maxLeft;
        item.maxRight = row.maxRight;
        item.maxTop = row.maxTop;
        item.maxBottom = row.maxBottom;
        item.minSpeed = l.Number("creative/backgrounds/minSpeed");
        item.maxSpeed = l.Number("creative/backgrounds/maxSpeed");
        if (&row == &start) controller.curBackgroundItem = &item;

        // The button shows the background itself, small.
        const float x = (static_cast<float>(i) - static_cast<float>(rows.size() - 1) / 2.0f) * pitch;
        // The x above centres the row on the panel: with a pitch of 100, three thumbnails stand at
        // -100, 0 and 100, and two at -50 and 50.
        RectTransform& button =
            d.Element("BG" + number, panel.transform(), l.Pair("creative/backgrounds/thumbSize"), {x, 0});
        d.Button(button, row.sprite, platform::Color::white());
        button.sceneObject().AddComponent<game::ButtonBackground>();
        // Prices are keyed by the background's name, not its number. A background without an entry
        // gets 0, while an entry that is not a number makes get<int> throw.
        const auto price = prices.find(row.name);
        PriceTag(d, button, price != prices.end() ? price->get<int>() : 0);
    }
    ToolButton(d, "ButtonShowBackgrounds", l.Text("creative/backgrounds/buttonSprite"), 1)
        .sceneObject()
        .AddComponent<game::ButtonShowBackgrounds>();
}

void Palette(Draft& d) {
    const Layout& l = d.layout();
    d.Object("DrawController").AddComponent<game::DrawController>();
    RectTransform& panel = ControlPanel(d, PanelName(game::PanelType::Colors), "creative/palette/panel");
    const auto& pencils = l.At("creative/palette/pencils");
    const Vector2 size = l.Pair("creative/palette/pencilSize");
    for (std::size_t i = 0; i < pencils.size(); ++i) {
        // Each pencil: a white layer tinted with its colour (the child named "...Drawable") under
        // the wood, ink and shading of the blank one, both lifted together by the animation.
        const std::string name = "Pencil (" + std::to_string(i + 1) + ")";
        RectTransform& pencil = d.Element(name, panel.transform(), size,
                                          GridPlace(l, "creative/palette/grid", static_cast<int>(i)));
        // The pencil's own image is clear and serves only as the press area. It stays in place
        // while "Visual" slides, and the pictures inside take no raycasts, so a press goes to this
        // button.
        d.Button(pencil, "", platform::Color::clear());
        RectTransform& visual = d.Filling("Visual", pencil.transform());
        // Made before PencilBlank because later siblings draw on top; swapped, the blank pencil
        // would lie under the tinted layer.
        d.Image(d.Filling("PencilDrawable", visual.transform()), l.Text("creative/palette/drawableSprite"),
                platform::Color::white())
            .raycastTarget = false;
        d.Image(d.Filling("PencilBlank", visual.transform()), l.Text("creative/palette/blankSprite"),
                platform::Color::white())
            .raycastTarget = false;
        auto& button = pencil.sceneObject().AddComponent<game::ButtonColor>();
        // The colour is wrapped in a small Layout of its own so that it is read by the same rules
        // as every other layout colour. A pencil without a "color" entry throws here.
        button.color = Layout(nlohmann::json{{"c", pencils[i].at("color")}}).Colour("c");
        PencilAnimator(d, pencil.sceneObject());
    }
    d.PlacedButton("ButtonDrawOK", panel.transform(), "creative/palette/ok")
        .sceneObject()
        .AddComponent<game::ButtonDrawOK>();
    d.PlacedButton("ButtonDrawCancel", panel.transform(), "creative/palette/cancel")
        .sceneObject()
        .AddComponent<game::ButtonDrawCancel>();
    RectTransform& draw = ToolButton(d, "ButtonDraw", l.Text("creative/palette/buttonSprite"), 0);
    draw.sceneObject().AddComponent<game::ButtonDraw>();
    // Drawing is priced once, on the button that opens it; the pencils get no tag of their own.
    PriceTag(d, draw, l.Whole("creative/palette/drawPrice"));
}

}  // namespace scenes::part
