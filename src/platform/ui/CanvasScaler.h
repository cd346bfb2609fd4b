#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/EnumNames.h"
#include "platform/math/Vector2.h"

namespace platform {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
constexpr auto EnumMembers(CanvasScaleMode) {
    return std::to_array<EnumMember<CanvasScaleMode>>(
        {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
         {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
}

// Sets how many screen pixels a canvas unit is, next to a Canvas: a constant factor, or scaled so
// that the reference resolution fills the screen, matching its width (0), its height (1) or a
// blend between them (in octaves, so that a blend of 0.5 treats wider and taller screens alike).
class CanvasScaler : public ComponentClass<CanvasScaler, Behaviour> {
  public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    static void DeclareFields(Fields<CanvasScaler>& f) {
        f.Add("uiScaleMode", &CanvasScaler::uiScaleMode);
        f.Add("scaleFactor", &CanvasScaler::scaleFactor);
        f.Add("referenceResolution", &CanvasScaler::referenceResolution);
        f.Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }

    // The factor for a screen of this size in pixels.
    float FactorFor(Vector2 screen) const;
};

}  // namespace platform
