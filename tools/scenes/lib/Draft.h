#pragma once

#include <map>
#include <memory>
#include <string>

#include "SceneTables.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/render/TextAlignment.h"

namespace platform {
class Animator;
class Camera;
class Component;
class Canvas;
class RectTransform;
class Sprite;
class SpriteRenderer;
class UiButton;
class UiImage;
class UiText;
}  // namespace platform

namespace scenes {

// The files the builder makes, by their path below the assets folder ("Scenes/Map.json").
using SceneFiles = std::map<std::string, std::string>;

// A scene being built: it is not live, so nothing in it wakes up while the parts lay it out, as in
// a scene editor. The helpers make the kinds of objects every part needs.
class Draft {
  public:
    Draft(platform::World& world, const SceneTables& tables, const SceneRow& row, int buildIndex,
          SceneFiles& files);

    platform::World& world() const { return world_; }
    const SceneTables& tables() const { return tables_; }
    // The shared layout, with the values the scene's character changes.
    const Layout& layout() const { return layout_; }
    const SceneRow& row() const { return row_; }
    platform::Scene& scene() const { return *scene_; }
    SceneFiles& files() const { return files_; }

    // An empty object at a local position.
    platform::SceneObject& Object(const std::string& name, platform::Transform* parent = nullptr,
                                  platform::Vector2 localPosition = {});
    // A sprite of the resource folder; a missing one is a fault of the tables.
    std::shared_ptr<platform::Sprite> Sprite(const std::string& path) const;
    platform::SpriteRenderer& AddSprite(platform::SceneObject& object, const std::string& sprite,
                                        const std::string& layer, int order);

    // A canvas in the world at its object, `worldSize` units big, with 100 canvas units a world
    // unit, drawn among the sprites at the layer and order; one that takes presses gets a
    // raycaster.
    platform::Canvas& AddWorldCanvas(platform::SceneObject& object, platform::Vector2 worldSize,
                                     const std::string& layer, int order, bool takesPresses);
    // A UI element centred `at` canvas units from its parent's centre.
    platform::RectTransform& Element(const std::string& name, platform::Transform& parent,
                                     platform::Vector2 size, platform::Vector2 at = {});
    // A UI element that fills its parent.
    platform::RectTransform& Filling(const std::string& name, platform::Transform& parent);
    platform::UiImage& Image(platform::RectTransform& element, const std::string& sprite,
                             platform::Color color);
    platform::UiText& Text(platform::RectTransform& element, const std::string& text, int fontSize,
                           platform::Color color,
                           platform::TextAnchor alignment = platform::TextAnchor::MiddleCenter);
    // A round or pill button: its image, and the UI button the game's buttons hook into.
    platform::UiButton& Button(platform::RectTransform& element, const std::string& sprite,
                               platform::Color color);

    // Elements laid out by a layout entry: "at" and "size" (canvas units), "fontSize" for texts;
    // a button's "sprite" and "color" (white when not given), and its "label" entry if it has one.
    platform::RectTransform& Placed(const std::string& name, platform::Transform& parent,
                                    const std::string& entry);
    platform::UiText& PlacedText(const std::string& name, platform::Transform& parent,
                                 const std::string& entry, const std::string& text);
    platform::RectTransform& PlacedButton(const std::string& name, platform::Transform& parent,
                                          const std::string& entry);
    // An animator with the fields of a `layout.json` animation.
    platform::Animator& Animate(platform::SceneObject& object, const std::string& animation);

    // Sets a component's declared fields from a table, by name, in the form scene files use (an
    // animator's states and transitions, say); a field the class does not declare, or a value that
    // does not fit, is a fault of the table.
    void SetFields(platform::Component& component, const nlohmann::json& values,
                   const std::string& where) const;

    // Objects that parts made for later parts: the main camera, the character, the panel holder.
    void Keep(const std::string& role, platform::SceneObject& object) { kept_[role] = &object; }
    platform::SceneObject& Kept(const std::string& role) const;
    platform::Camera& camera() const;

    std::unique_ptr<platform::Scene> Take() { return std::move(scene_); }

  private:
    platform::World& world_;
    const SceneTables& tables_;
    const SceneRow& row_;
    SceneFiles& files_;
    std::unique_ptr<platform::Scene> scene_;
    Layout layout_;
    std::map<std::string, platform::SceneObject*> kept_;
};

}  // namespace scenes
