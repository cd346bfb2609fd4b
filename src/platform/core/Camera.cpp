/*
 * Converts points between screen pixels, the 0 to 1 viewport and the world, with the viewport as
 * the middle step between the other two. Only the camera's position and view size enter the sums,
 * not its rotation. Enabled cameras list themselves with the world.
 */
#include "platform/core/Camera.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

int Camera::pixelWidth() const {
    // At least 1, so that the divisions by width and height stay defined for an empty screen.
    return std::max(1, world().screen().width);
}

int Camera::pixelHeight() const {
    return std::max(1, world().screen().height);
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = transform().position();
    // With size 5 and aspect 2 the half width is 10, so viewport x 0.75 lies 5 units right of the
    // camera.
    return {c.x + (v.x - 0.5f) * 2.0f * halfWidth(), c.y + (v.y - 0.5f) * 2.0f * orthographicSize, c.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Vector3 c = transform().position();
    return {(w.x - c.x) / (2.0f * halfWidth()) + 0.5f, (w.y - c.y) / (2.0f * orthographicSize) + 0.5f,
            w.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    return ViewportToScreenPoint(WorldToViewportPoint(w));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

void Camera::OnEnable() {
    world().cameras_.push_back(this);
}

void Camera::OnDisable() {
    // A camera enabled again goes to the end of the list, not back to its old place.
    std::erase(world().cameras_, this);
}

}  // namespace platform
