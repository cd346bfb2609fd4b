// The coins of a dressing scene: the wallet, the coin counter on the top bar, the rewarded-video
// offer and the bonus targets that wander over the scene.
#include "Parts.h"
#include "economy/ButtonAddMoney.h"
#include "economy/ButtonCancelWatchRewardedVideo.h"
#include "economy/ButtonWatchRewardedVideo.h"
#include "economy/MoneyController.h"
#include "economy/PanelRewardedVideo.h"
#include "economy/Superchance.h"
#include "economy/SuperchanceMovement.h"
#include "economy/TextMoney.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

RectTransform& Placed(Draft& d, const std::string& name, platform::Transform& parent,
                      const std::string& entry) {
    return d.Element(name, parent, d.layout().Pair(entry + "/size"), d.layout().Pair(entry + "/at"));
}

platform::UiText& PlacedText(Draft& d, const std::string& name, platform::Transform& parent,
                             const std::string& entry, const std::string& text) {
    return d.Text(Placed(d, name, parent, entry), text, d.layout().Whole(entry + "/fontSize"),
                  d.layout().Colour("textColor"));
}

// A labelled round button from a layout entry with "size", "at", "color" and a "label".
RectTransform& LabelledButton(Draft& d, const std::string& name, platform::Transform& parent,
                              const std::string& entry, const std::string& sprite) {
    RectTransform& button = Placed(d, name, parent, entry);
    d.Button(button, d.layout().Text(sprite), d.layout().Colour(entry + "/color"));
    PlacedText(d, "Label", button.transform(), entry + "/label", d.layout().Text(entry + "/label/text"));
    return button;
}

platform::Animator& Animation(Draft& d, SceneObject& o, const std::string& name) {
    auto& animator = o.AddComponent<platform::Animator>();
    d.SetFields(animator, d.layout().At("animations/" + name), "layout.json animations/" + name);
    return animator;
}

}  // namespace

void Wallet(Draft& d) {
    d.Object("MoneyController").AddComponent<game::MoneyController>();
}

void CoinCounter(Draft& d) {
    const Layout& l = d.layout();
    platform::Transform& bar = *d.Kept("mainPanel").transform().Find("Canvas");
    RectTransform& plate = Placed(d, "Coins", bar, "coinCounter/plate");
    d.Image(plate, l.Text("sprites/coinCounter"), l.Colour("coinCounter/plate/color")).raycastTarget = false;
    platform::UiText& text = PlacedText(d, "TextMoney", plate.transform(), "coinCounter/text", "0");
    Animation(d, text.sceneObject(), "bump");
    text.sceneObject().AddComponent<game::TextMoney>();
    LabelledButton(d, "ButtonAddMoney", text.transform(), "coinCounter/addButton", "sprites/addCoinsButton")
        .sceneObject()
        .AddComponent<game::ButtonAddMoney>();
}

void RewardedVideo(Draft& d) {
    const Layout& l = d.layout();
    RectTransform& panel = d.Filling("PanelRewardedVideo", d.Kept("modalCanvas").transform());
    RectTransform& window = d.Filling("PanelObj", panel.transform());
    d.Image(window, "", l.Colour("modal/dimColor"));
    RectTransform& frame = Placed(d, "Window", window.transform(), "rewardedVideo/window");
    d.Image(frame, l.Text("sprites/modalFrame"), l.Colour("rewardedVideo/window/color"));
    Animation(d, window.sceneObject(), "appear");
    PlacedText(d, "TextMessage", frame.transform(), "rewardedVideo/message", "");
    LabelledButton(d, "ButtonWatch", frame.transform(), "rewardedVideo/watchButton", "sprites/watchButton")
        .sceneObject()
        .AddComponent<game::ButtonWatchRewardedVideo>();
    LabelledButton(d, "ButtonCancelWatch", frame.transform(), "rewardedVideo/cancelButton",
                   "sprites/cancelButton")
        .sceneObject()
        .AddComponent<game::ButtonCancelWatchRewardedVideo>();
    panel.sceneObject().AddComponent<game::PanelRewardedVideo>();
}

void BonusTargets(Draft& d) {
    const Layout& l = d.layout();
    SceneObject& area = d.Object("BonusArea", nullptr, l.Pair("bonusTargets/area/centre"));
    auto& box = area.AddComponent<platform::BoxCollider2D>();
    box.SetSize(l.Pair("bonusTargets/area/size"));
    for (const auto& row : l.At("bonusTargets/targets")) {
        const std::string name = row.at("name").get<std::string>();
        const std::string where = "bonusTargets/targets " + name;
        const auto start = row.at("position").get<std::vector<float>>();
        if (start.size() != 2) throw DataError("layout.json " + where + ": the position must be two numbers");
        SceneObject& o = d.Object(name, nullptr, {start[0], start[1]});
        o.AddComponent<platform::CircleCollider2D>().SetRadius(l.Number("bonusTargets/radius"));
        auto& target = o.AddComponent<game::Superchance>();
        target.isUseRotate = true;
        auto& movement = o.AddComponent<game::SuperchanceMovement>();
        movement.turnSpeed = l.Number("bonusTargets/turnSpeed");
        movement.areaCollider = &box;
        SceneObject& visual = d.Object(game::Superchance::kVisualName, &o.transform());
        auto& glyph = visual.AddComponent<platform::TextMesh>();
        glyph.text = row.at("glyph").get<std::string>();
        glyph.fontSize = l.Whole("bonusTargets/glyphSize");
        glyph.color = platform::Color::white();
        d.SetFields(glyph, row.at("look"), "layout.json " + where + " look");
        glyph.sortingLayerName = "Foreground";
    }
}

}  // namespace scenes::part
