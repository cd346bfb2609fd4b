#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/render/SortKey.h"

namespace platform {

class DrawContext;
class RenderService;

// Anything drawn in the scene's sorting order: sprites and world-space texts. Renderers draw by
// sorting layer, then order in layer, then the farther one first, then the one enabled first.
class Renderer : public ComponentClass<Renderer, Behaviour> {
  public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void DeclareFields(Fields<Renderer>& f) {
        f.Add("sortingLayerName", &Renderer::sortingLayerName);
        f.Add("sortingOrder", &Renderer::sortingOrder);
    }

    // The box in the world that the renderer covers.
    virtual Bounds bounds() const = 0;

    // Colour properties of the renderer's material, by name. "_Color" multiplies the drawn colour;
    // "_TintColor" multiplies it twice over, as particle tints do (0.5 grey leaves it as it is).
    void SetMaterialColor(std::string_view property, Color value);
    Color GetMaterialColor(std::string_view property) const;

    void OnEnable() override;
    void OnDisable() override;

    // Drawing, called by the render service in sorting order.
    virtual void Draw(DrawContext& context, SortKey key) = 0;
    std::uint64_t enableSequence() const { return sequence_; }

  protected:
    // The material's colour properties folded into one multiplier.
    Color materialTint() const { return tint_; }

  private:
    friend class RenderService;
    std::vector<std::pair<std::string, Color>> material_;
    Color tint_ = Color::white();
    int slot_ = -1;
    std::uint64_t sequence_ = 0;
};

}  // namespace platform
