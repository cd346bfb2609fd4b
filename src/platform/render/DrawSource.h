#pragma once

#include <functional>
#include <vector>

#include "platform/render/SortKey.h"

namespace platform {

class DrawContext;

// Something other than a renderer that draws with the scene, such as a UI canvas. Each frame it
// hands the render service its items: sorted with the renderers (for a canvas seen through a
// camera), or drawn over everything in order of `overlayOrder` (a screen overlay).
class DrawSource {
  public:
    struct Item {
        SortKey key;
        float depth = 0.0f;  // world z: farther items draw first among equal keys
        bool overlay = false;
        int overlayOrder = 0;
        std::function<void(DrawContext&)> draw;
    };

    virtual ~DrawSource() = default;
    virtual void CollectDrawItems(std::vector<Item>& out) = 0;
};

}  // namespace platform
