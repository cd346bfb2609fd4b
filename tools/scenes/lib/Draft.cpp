/*
 * Turns table entries into the objects of one scene, which stays asleep while the parts fill it.
 * Small helpers such as Object, Element and Image are combined into Button, Placed and
 * PlacedButton, and their measures come from a layout settled once in the constructor. Parts hand
 * objects on to later parts through the roles in kept_, so the part that keeps a role must run
 * before one that asks for it. A missing sprite, role or field ends the build with a DataError
 * instead of a half-made scene. Take() moves the scene out, so the helpers must not be used after
 * it.
 */
#include "Draft.h"

#include "platform/anim/Animator.h"
#include "platform/core/Camera.h"
#include "platform/core/FieldJson.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace scenes {

using platform::SceneObject;
using platform::Vector2;

namespace {

// Canvas units a world unit, on the canvases that sit in the world.
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;

// Reads field values from a table: plain values and resources; references belong to the parts.
class TableFieldReader final : public platform::FieldReader {
  public:
    // `where` names the table entry being read and goes in front of every problem reported.
    TableFieldReader(platform::Resources& resources, std::string where)
        : resources_(resources), where_(std::move(where)) {}

    // Always throws. The field path is added only when one has been entered: with "layout.json
    // animations/bump" and the path "states", the message starts "layout.json
    // animations/bump.states: ".
    void Error(std::string_view problem) override {
        throw DataError(where_ + (Where().empty() ? "" : "." + Where()) + ": " + std::string(problem));
    }
    // A table has no scene objects to point at, so any reference is refused. The return after
    // Error is not reached; it only satisfies the signature.
    platform::Object* ResolveRef(const platform::Json&, const platform::ObjectKind&) override {
        Error("a reference cannot come from a table; the part sets it");
        return nullptr;
    }
    std::shared_ptr<void> LoadResource(std::type_index kind, std::string_view path) override {
        auto loaded = resources_.LoadOfKind(kind, path, false);
        // Error throws, so the caller is never given a null resource.
        if (!loaded) Error("\"" + std::string(path) + "\" is not in the resource folder");
        return loaded;
    }
    std::shared_ptr<platform::Object> LoadTemplatePart(std::string_view,
                                                       const platform::ObjectKind&) override {
        Error("a template part cannot come from a table");
        return nullptr;
    }

  private:
    platform::Resources& resources_;
    std::string where_;
};

}  // namespace

// The members are initialised in the order the header declares them, which puts world_ before the
// scene made from it. The world, tables, row and files are held by reference and must outlive the
// draft. Only a row with a character patches the shared layout; one without uses a plain copy of
// it.
Draft::Draft(platform::World& world, const SceneTables& tables, const SceneRow& row, int buildIndex,
             SceneFiles& files)
    : world_(world),
      tables_(tables),
      row_(row),
      files_(files),
      scene_(world.NewScene(row.name, buildIndex)),
      layout_(row.character.empty() ? tables.layout
                                    : tables.layout.Patched(tables.Character(row.character).layout)) {}

SceneObject& Draft::Object(const std::string& name, platform::Transform* parent, Vector2 localPosition) {
    SceneObject& o = scene_->CreateObject(name, parent);
    // The position is local to the parent, or to the scene when no parent is given, and z is
    // always 0; depth among sprites is set by sorting layer and order instead.
    o.transform().SetLocalPosition({localPosition.x, localPosition.y, 0.0f});
    return o;
}

std::shared_ptr<platform::Sprite> Draft::Sprite(const std::string& path) const {
    auto sprite = world_.GetService<platform::Resources>().TryLoad<platform::Sprite>(path);
    // Stops at build time, so a wrong path in a table cannot end up as an empty picture in the
    // finished scene.
    if (!sprite) throw DataError("the sprite \"" + path + "\" is not in the resource folder");
    return sprite;
}

platform::SpriteRenderer& Draft::AddSprite(SceneObject& object, const std::string& sprite,
                                           const std::string& layer, int order) {
    auto& renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer.sprite = Sprite(sprite);
    renderer.sortingLayerName = layer;
    renderer.sortingOrder = order;
    return renderer;
}

platform::Canvas& Draft::AddWorldCanvas(SceneObject& object, Vector2 worldSize, const std::string& layer,
                                        int order, bool takesPresses) {
    // The size goes up by 100 and the object's scale below goes down by 100, so they cancel out in
    // the world: a canvas of 3 by 2 world units is 300 by 200 canvas units at a scale of 0.01.
    // Texts and buttons on it can then use the same kind of measures as on a screen canvas.
    object.AddComponent<platform::RectTransform>().sizeDelta = worldSize * kCanvasUnitsPerWorldUnit;
    const float unit = 1.0f / kCanvasUnitsPerWorldUnit;
    object.transform().SetLocalScale({unit, unit, unit});
    if (takesPresses) object.AddComponent<platform::GraphicRaycaster>();
    auto& canvas = object.AddComponent<platform::Canvas>();
    canvas.renderMode = platform::CanvasRenderMode::WorldSpace;
    // Needs the "camera" role, so a part that adds a world canvas has to come after the one that
    // keeps the camera.
    canvas.worldCamera = &camera();
    canvas.sortingLayerName = layer;
    canvas.sortingOrder = order;
    return canvas;
}

platform::RectTransform& Draft::Element(const std::string& name, platform::Transform& parent, Vector2 size,
                                        Vector2 at) {
    // The anchors are left at their defaults here; a caller that wants another reference point,
    // such as Filling, changes them on the returned element.
    auto& rect = scene_->CreateObject(name, &parent).AddComponent<platform::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return rect;
}

platform::RectTransform& Draft::Filling(const std::string& name, platform::Transform& parent) {
    // With the anchors on the parent's opposite corners, a size of {0, 0} adds nothing to the
    // parent's own, so the element follows the parent at any size.
    auto& rect = Element(name, parent, {0, 0});
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    return rect;
}

platform::UiImage& Draft::Image(platform::RectTransform& element, const std::string& sprite,
                                platform::Color color) {
    auto& image = element.sceneObject().AddComponent<platform::UiImage>();
    // An empty path is allowed and means an image of colour alone, as used for the level bars, the
    // dimming layer and the clear press areas. Any other path must exist, or Sprite throws.
    if (!sprite.empty()) image.sprite = Sprite(sprite);
    image.color = color;
    return image;
}

platform::UiText& Draft::Text(platform::RectTransform& element, const std::string& text, int fontSize,
                              platform::Color color, platform::TextAnchor alignment) {
    auto& label = element.sceneObject().AddComponent<platform::UiText>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    // A text often lies on top of a button; left as a raycast target it would catch the press
    // meant for the button under it.
    label.raycastTarget = false;
    return label;
}

platform::UiButton& Draft::Button(platform::RectTransform& element, const std::string& sprite,
                                  platform::Color color) {
    // The image goes on the same object as the button and stays a raycast target, which gives the
    // button its area for presses.
    Image(element, sprite, color);
    return element.sceneObject().AddComponent<platform::UiButton>();
}

platform::RectTransform& Draft::Placed(const std::string& name, platform::Transform& parent,
                                       const std::string& entry) {
    return Element(name, parent, layout().Pair(entry + "/size"), layout().Pair(entry + "/at"));
}

platform::UiText& Draft::PlacedText(const std::string& name, platform::Transform& parent,
                                    const std::string& entry, const std::string& text) {
    // The place and font size come from the entry, but the colour is the layout's shared
    // "textColor"; a caller that wants another sets it on the returned text.
    return Text(Placed(name, parent, entry), text, layout().Whole(entry + "/fontSize"),
                layout().Colour("textColor"));
}

platform::RectTransform& Draft::PlacedButton(const std::string& name, platform::Transform& parent,
                                             const std::string& entry) {
    // "color" and "label" are optional in the entry, while "size", "at" and "sprite" are read
    // without a check for their presence. A label is an entry of its own, with its own "at",
    // "size", "fontSize" and "text", and is placed from the button's centre.
    const nlohmann::json& values = layout().At(entry);
    platform::RectTransform& button = Placed(name, parent, entry);
    Button(button, layout().Text(entry + "/sprite"),
           values.contains("color") ? layout().Colour(entry + "/color") : platform::Color::white());
    if (values.contains("label"))
        PlacedText("Label", button.transform(), entry + "/label", layout().Text(entry + "/label/text"));
    return button;
}

platform::Animator& Draft::Animate(SceneObject& object, const std::string& animation) {
    auto& animator = object.AddComponent<platform::Animator>();
    // The last argument only serves error messages, so that a bad value points to the animation in
    // the table.
    SetFields(animator, layout().At("animations/" + animation), "layout.json animations/" + animation);
    return animator;
}

void Draft::SetFields(platform::Component& component, const nlohmann::json& values,
                      const std::string& where) const {
    TableFieldReader reader(world_.GetService<platform::Resources>(), where);
    // Goes through the table's keys and not through the class's fields, so that a misspelt key is
    // noticed; fields with no key keep their defaults. The values are written one by one, so those
    // before a faulty key have already been set when it throws.
    for (auto it = values.begin(); it != values.end(); ++it) {
        const std::string name = it.key();
        const nlohmann::json& value = it.value();
        bool known = false;
        component.type().ForEachField(component, [&](const platform::FieldInfo& field, void* self) {
            if (field.name != name) return;
            known = true;
            // Entering the name lets a problem deep inside the value be reported with its field.
            // If Read throws, Leave is skipped, which does no harm because the reader ends with
            // this call.
            reader.Enter(name);
            // The tables hold nlohmann::json while the field readers take platform::Json, so the
            // value crosses over as text.
            field.access->Read(platform::Json::parse(value.dump()), self, reader);
            reader.Leave();
        });
        if (!known)
            throw DataError(where + ": " + std::string(component.type().name()) + " has no field \"" + name +
                            "\"");
    }
}

SceneObject& Draft::Kept(const std::string& role) const {
    auto it = kept_.find(role);
    // An absent role usually means the parts are listed in the wrong order, so the message names
    // the scene's row and the role that was wanted.
    if (it == kept_.end())
        throw DataError("scenes.json " + row_.name + ": a part needs the " + role +
                        ", which an earlier part makes");
    return *it->second;
}

platform::Camera& Draft::camera() const {
    // The object kept under "camera" must carry a Camera component, as the result is dereferenced
    // here.
    return *Kept("camera").GetComponent<platform::Camera>();
}

}  // namespace scenes
