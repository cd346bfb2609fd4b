#pragma once

#include <string>

#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include "ui/LayerController.h"
#include "ui/LayerElement.h"

namespace game::testing {

// A world with the layer controller's class-wide slot cleared, and helpers for elements that
// carry one sprite of their own.
class LayerFixture {
  public:
    LayerFixture() { LayerController::instance = nullptr; }

    LayerController& MakeController() { return t.Make<LayerController>("Layers"); }

    platform::SpriteRenderer& MakeSprite(const std::string& name, int order, platform::Vector3 at = {},
                                         platform::Transform* parent = nullptr) {
        auto& sprite = t.Make<platform::SpriteRenderer>(name, at, parent);
        sprite.sortingOrder = order;
        return sprite;
    }

    // An element at height y whose object carries one sprite with this base order.
    LayerElement& MakeElement(const std::string& name, float y, int order = 0,
                              platform::Transform* parent = nullptr) {
        return MakeSprite(name, order, {0, y, 0}, parent).sceneObject().AddComponent<LayerElement>();
    }

    static int OrderOf(const LayerElement& e) { return SpriteOf(e).sortingOrder; }
    static platform::SpriteRenderer& SpriteOf(const LayerElement& e) {
        return *e.GetComponent<platform::SpriteRenderer>();
    }

    platform::testing::TestWorld t;
};

}  // namespace game::testing
