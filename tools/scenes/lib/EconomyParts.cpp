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
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace scenes::part {

using platform::RectTransform;
using platform::SceneObject;

void Wallet(Draft& d) {
    d.Object("MoneyController").AddComponent<game::MoneyController>();
}

// The counter hangs on the top bar, so a part that keeps "mainPanel" must run first, and that
// object must have a child named "Canvas" for the lookup to give a transform.
void CoinCounter(Draft& d) {
    const Layout& l = d.layout();
    platform::Transform& bar = *d.Kept("mainPanel").transform().Find("Canvas");
    RectTransform& plate = d.Placed("Coins", bar, "coinCounter/plate");
    // The plate is only decoration and is taken out of raycasts, so it does not catch presses.
    d.Image(plate, l.Text("coinCounter/plate/sprite"), platform::Color::white()).raycastTarget = false;
    platform::UiText& text = d.PlacedText("TextMoney", plate.transform(), "coinCounter/text", "0");
    // The animator and TextMoney are put on the text's own object, so the component can find both
    // the text and its animation beside it.
    d.Animate(text.sceneObject(), "bump");
    text.sceneObject().AddComponent<game::TextMoney>();
    // A child of the text and not of the plate, so its "at" in the layout counts from the text's
    // centre and it goes wherever the text goes.
    d.PlacedButton("ButtonAddMoney", text.transform(), "coinCounter/addButton")
        .sceneObject()
        .AddComponent<game::ButtonAddMoney>();
}

void RewardedVideo(Draft& d) {
    // Fills the canvas kept as "modalCanvas", which an earlier part has to make. The message gets
    // its place and font size here but no words.
    RectTransform& panel = d.Filling("PanelRewardedVideo", d.Kept("modalCanvas").transform());
    RectTransform& window = ModalWindow(d, panel, "rewardedVideo");
    d.PlacedText("TextMessage", window.transform(), "rewardedVideo/message", "");
    d.PlacedButton("ButtonWatch", window.transform(), "rewardedVideo/watchButton")
        .sceneObject()
        .AddComponent<game::ButtonWatchRewardedVideo>();
    d.PlacedButton("ButtonCancelWatch", window.transform(), "rewardedVideo/cancelButton")
        .sceneObject()
        .AddComponent<game::ButtonCancelWatchRewardedVideo>();
    panel.sceneObject().AddComponent<game::PanelRewardedVideo>();
}

void BonusTargets(Draft& d) {
    const Layout& l = d.layout();
    SceneObject& area = d.Object("BonusArea", nullptr, l.Pair("bonusTargets/area/centre"));
    // One box serves all the targets: each movement below points to this same collider, so a
    // change to the area in the layout applies to every target at once.
    auto& box = area.AddComponent<platform::BoxCollider2D>();
    box.SetSize(l.Pair("bonusTargets/area/size"));
    const float scale = l.Number("bonusTargets/scale");
    for (const auto& row : l.At("bonusTargets/targets")) {
        const std::string name = row.at("name").get<std::string>();
        const auto start = row.at("position").get<std::vector<float>>();
        // Checked before the two numbers are indexed; a list of one or three would otherwise be
        // read past its end or cut short without a word.
        if (start.size() != 2)
            throw DataError("layout.json bonusTargets " + name + ": the position must be two numbers");
        SceneObject& o = d.Object(name, nullptr, {start[0], start[1]});
        // The scale is set on the target itself, so the sprite child made below inherits it and
        // needs no scale of its own.
        o.transform().SetLocalScale({scale, scale, 1});
        o.AddComponent<platform::CircleCollider2D>().SetRadius(l.Number("bonusTargets/radius"));
        auto& target = o.AddComponent<game::Superchance>();
        target.isUseRotate = true;
        auto& movement = o.AddComponent<game::SuperchanceMovement>();
        movement.turnSpeed = l.Number("bonusTargets/turnSpeed");
        movement.areaCollider = &box;
        // The sprite sits on a child and not on the target, which keeps the picture apart from the
        // collider and the movement. The child's name is taken from Superchance's constant, so the
        // builder and the class cannot drift apart.
        SceneObject& visual = d.Object(game::Superchance::kVisualName, &o.transform());
        d.AddSprite(visual, row.at("sprite").get<std::string>(), "Foreground", 0);
    }
}

}  // namespace scenes::part
