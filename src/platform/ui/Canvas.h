#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"

namespace platform {

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
constexpr auto EnumMembers(CanvasRenderMode) {
    return std::to_array<EnumMember<CanvasRenderMode>>(
        {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
         {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera},
         {"WorldSpace", CanvasRenderMode::WorldSpace}});
}

// The root of a UI: the elements below it are laid out in its rectangle and drawn in hierarchy
// order. A screen overlay covers the picture in screen pixels (scaled by a CanvasScaler) and draws
// over everything, overlays in order of sortingOrder. Through a camera, it fills that camera's view
// at planeDistance in front of it and is sorted with the sprites by sortingLayerName and
// sortingOrder (without a camera it acts as an overlay). In world space it sits where its object
// is, sized by its own rectangle. Pointer events reach it only if it has a GraphicRaycaster.
class Canvas : public ComponentClass<Canvas, Behaviour> {
  public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    static void DeclareFields(Fields<Canvas>& f) {
        f.Add("renderMode", &Canvas::renderMode);
        f.Add("worldCamera", &Canvas::worldCamera);
        f.Add("planeDistance", &Canvas::planeDistance);
        f.Add("sortingLayerName", &Canvas::sortingLayerName);
        f.Add("sortingOrder", &Canvas::sortingOrder);
    }

    // Canvas units to screen pixels, as the scaler last set it.
    float scaleFactor() const { return scaleFactor_; }
    // The camera it is seen through, or none for an overlay (or a camera canvas without a camera).
    Camera* viewingCamera() const;
    bool isOverlay() const { return viewingCamera() == nullptr; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiSystem;
    float scaleFactor_ = 1.0f;
    std::uint64_t sequence_ = 0;
};

}  // namespace platform
