// The parts every scene stands on: camera, background and the input and economy services.
#include "Parts.h"
#include "economy/ChargeableCommonHolder.h"
#include "input/MouseClickController.h"
#include "input/Swipe.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/PanelAlignController.h"

namespace scenes::part {

void Camera(Draft& d) {
    platform::SceneObject& o = d.Object("Main Camera");
    o.SetTag(platform::Camera::kMainCameraTag);
    o.transform().SetLocalPosition({0, 0, -10});
    auto& camera = o.AddComponent<platform::Camera>();
    camera.orthographicSize = d.layout().Number("camera/orthographicSize");
    camera.backgroundColor = d.layout().Colour("camera/backgroundColor");
    d.Keep("camera", o);
}

// A dressing scene opens on its character's background, the map (a scene without a character) on
// the one its table names.
void Background(Draft& d) {
    const std::string name = d.row().character.empty() ? d.tables().map.Text("background")
                                                       : d.tables().Character(d.row().character).background;
    const BackgroundRow& picture = d.tables().Background(d.row().name, name);
    platform::SceneObject& o = d.Object("Background_" + picture.name, nullptr, picture.position);
    d.AddSprite(o, picture.sprite, "Background", 0);
    d.Keep("background", o);
}

void Input(Draft& d) {
    platform::SceneObject& o = d.Object("Input");
    o.AddComponent<game::Swipe>();
    o.AddComponent<game::MouseClickController>();
    d.Keep("input", o);
}

void Economy(Draft& d) {
    d.Object("ChargeableCommonHolder").AddComponent<game::ChargeableCommonHolder>();
}

void Panels(Draft& d) {
    platform::SceneObject& o = d.Object("Panels");
    o.AddComponent<game::PanelAlignController>();
    d.Keep("panels", o);
}

}  // namespace scenes::part
