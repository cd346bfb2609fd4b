// The finger hints of the dressing scenes, with the finger template they clone, and the demo of
// the camera observer.
#include "Parts.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneWriter.h"
#include "tutorial/FingerTutorial.h"
#include "tutorial/TutorialController.h"
#include "ui/CameraObserve.h"

namespace scenes::part {
namespace {

using platform::SceneObject;

constexpr const char* kFingerLayer = "UI";

SceneObject* FindInScene(Draft& d, const std::string& name) {
    SceneObject* found = nullptr;
    d.scene().VisitObjects(true, [&](SceneObject& o) {
        if (o.name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

// The finger: its poses and the ring a tap leaves, one sprite each, all with the fingertip on the
// finger's own position; the animator shows one pose or the other and grows the ring on a tap.
// It is laid out in a scene of its own, which goes once the template is written.
void WriteFingerTemplate(Draft& d) {
    const Layout& l = d.layout();
    std::unique_ptr<platform::Scene> scratch = d.world().NewScene("FingerTemplate");
    SceneObject& finger = scratch->CreateObject("Finger");
    auto& animator = finger.AddComponent<platform::Animator>();
    d.SetFields(animator, l.At("animations/finger"), "layout.json animations/finger");
    const float scale = l.Number("fingerHints/spriteScale");
    for (const char* pose : {"open", "pressed", "tapRing"}) {
        const std::string entry = std::string("fingerHints/") + pose;
        SceneObject& o = scratch->CreateObject(l.Text(entry + "/name"), &finger.transform());
        o.transform().SetLocalScale({scale, scale, 1});
        auto& sprite = d.AddSprite(o, l.Text(entry + "/sprite"), kFingerLayer, l.Whole(entry + "/order"));
        sprite.color = l.Colour(entry + "/color");
    }
    d.files()["Resources/" + std::string(game::FingerTutorial::kTemplatePath) + ".json"] =
        platform::SceneWriter(d.world()).WriteTemplate(finger);
}

}  // namespace

void FingerHints(Draft& d) {
    WriteFingerTemplate(d);
    auto& tutorial = d.Object("TutorialController").AddComponent<game::TutorialController>();
    for (const auto& name : d.layout().At("fingerHints/chances")) {
        SceneObject* chance = FindInScene(d, name.get<std::string>());
        if (chance == nullptr)
            throw DataError("layout.json fingerHints/chances: the scene " + d.row().name +
                            " has no object \"" + name.get<std::string>() + "\"");
        tutorial.list_Chances.emplace_back(chance->transform());
    }
}

void PannedPicture(Draft& d) {
    const Layout& l = d.layout();
    const BackgroundRow& picture =
        d.tables().Background(l.Text("pannedPicture/scene"), l.Text("pannedPicture/background"));
    SceneObject& o = d.Object("Picture_" + picture.name, nullptr, picture.position);
    auto& sprite = d.AddSprite(o, picture.sprite, "Background", 0);
    auto& observer = d.Kept("camera").AddComponent<game::CameraObserve>();
    observer.Borders = &sprite;
    observer.LeftOffset = observer.RightOffset = l.Number("pannedPicture/sideMargin");
    observer.UpOffset = observer.DownOffset = l.Number("pannedPicture/topMargin");
}

}  // namespace scenes::part
