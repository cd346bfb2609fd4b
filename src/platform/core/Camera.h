#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

// An orthographic 2D camera looking along +z (the main camera sits at z = -10 and sees the plane
// z = 0). Screen points are pixels with the origin at the bottom left; viewport points run from
// 0 to 1 across the view; the z of a screen or viewport point is the distance in front of the camera.
class Camera final : public ComponentClass<Camera, Behaviour> {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float orthographicSize = 5.0f;  // half the height of the view, in world units
    Color backgroundColor = Color::FromBytes(49, 77, 121);

    static void DeclareFields(Fields<Camera>& f) {
        f.Add("orthographicSize", &Camera::orthographicSize);
        f.Add("backgroundColor", &Camera::backgroundColor);
    }

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float halfWidth() const { return orthographicSize * aspect(); }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The ray from the camera's plane through a screen point, along the view (+z).
    Ray ScreenPointToRay(Vector3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
