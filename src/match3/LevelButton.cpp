/*
 * Shows the object's name on its child's text mesh at the start, and on a press reads that same
 * name as a decimal scene index. A name that does not parse, or an index outside the build list,
 * is logged and leaves the current scene as it is.
 */
#include "match3/LevelButton.h"

#include <charconv>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneManager.h"

namespace game {

void LevelButton::OnStart() {
    platform::Transform* text = transform().Find(kTextName);
    if (auto* mesh = text != nullptr ? text->sceneObject().GetComponent<platform::TextMesh>() : nullptr)
        mesh->text = name();
}

void LevelButton::OnMouseDown() {
    const std::string& label = name();
    int index = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), index);
    // Parsing stops at the first character that is no digit, so "12a" gives 12 without an error;
    // only the end check rejects it.
    if (error != std::errc() || end != label.data() + label.size()) {
        world().log().Error("The level button \"" + label +
                            "\" is not named by a build index; it loads nothing");
        return;
    }
    auto& scenes = world().GetService<platform::SceneManager>();
    if (index < 0 || index >= scenes.sceneCountInBuildSettings()) {
        world().log().Error("The level button \"" + label + "\" names no scene: the build list has " +
                            std::to_string(scenes.sceneCountInBuildSettings()) + " scenes; it loads nothing");
        return;
    }
    scenes.LoadScene(index);
}

}  // namespace game
