#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"

namespace game {

// The graphics (sprites, UI images or texts) of a kind on an object and below it, inactive ones
// included, held weakly so that a fade running over them skips the ones destroyed meanwhile.
template <class Graphic>
std::vector<platform::Ref<Graphic>> GraphicsBelow(const platform::SceneObject& root) {
    std::vector<platform::Ref<Graphic>> out;
    for (Graphic* g : root.GetComponentsInChildren<Graphic>(true))
        out.emplace_back(g);
    return out;
}

// Gives each graphic that still exists the alpha, keeping its red, green and blue.
template <class Graphic>
void SetAlphaOf(const std::vector<platform::Ref<Graphic>>& graphics, float alpha) {
    for (const auto& g : graphics) {
        if (g) g->color.a = alpha;
    }
}

}  // namespace game
