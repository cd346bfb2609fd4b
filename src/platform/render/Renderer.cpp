/*
 * Keeps a renderer's named colours folded into one tint, and registers it with the world's render
 * service only while it is enabled.
 */
#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/RenderService.h"

namespace platform {

void Renderer::SetMaterialColor(std::string_view property, Color value) {
    auto it =
        std::find_if(material_.begin(), material_.end(), [&](const auto& p) { return p.first == property; });
    if (it != material_.end()) {
        it->second = value;
    } else {
        material_.emplace_back(std::string(property), value);
    }
    // Rebuilt from white on every set, since a replaced colour's old factor cannot be divided out
    // once a channel was 0. Red 0.5 in both properties gives 1 * 0.5 * (2 * 0.5) = 0.5.
    tint_ = Color::white();
    for (const auto& [name, c] : material_) {
        if (name == "_Color") tint_ = tint_ * c;
        if (name == "_TintColor") tint_ = tint_ * Color(2 * c.r, 2 * c.g, 2 * c.b, 2 * c.a);
    }
}

Color Renderer::GetMaterialColor(std::string_view property) const {
    auto it =
        std::find_if(material_.begin(), material_.end(), [&](const auto& p) { return p.first == property; });
    // An unset property reads the same as one set to white.
    return it != material_.end() ? it->second : Color::white();
}

void Renderer::OnEnable() {
    // Without a render service in the world, enabling still succeeds but registers nothing.
    if (auto* service = world().TryGetService<RenderService>()) service->Add(*this);
}

void Renderer::OnDisable() {
    if (auto* service = world().TryGetService<RenderService>()) service->Remove(*this);
}

}  // namespace platform
