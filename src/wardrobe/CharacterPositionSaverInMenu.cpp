/*
 * Writes the place of a released map character to the preference store and restores it on a later
 * visit. The drag's touch-up event leads to SavePos; OnStart reads the pair back, refuses values
 * that are not finite, and passes the rest through KeepOnScreen before moving the character.
 */
#include "wardrobe/CharacterPositionSaverInMenu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

using platform::Vector2;

namespace {

// Clamps a span of the given half width so that it lies inside [lo, hi]; a span wider than that
// is centred on it.
float ClampSpan(float centre, float half, float lo, float hi) {
    // This branch also keeps std::clamp from getting a lower bound above its upper one, which is
    // undefined. In a range of -5 to 5, a half width of 6 gives 0, while a half width of 1 turns a
    // centre of 7 into 4.
    if (hi - lo <= 2.0f * half) return (lo + hi) / 2.0f;
    return std::clamp(centre, lo + half, hi - half);
}

}  // namespace

bool CharacterPositionSaverInMenu::IsHasSavedPos() const {
    // The x key stands for the pair, since SavePos writes both.
    return world().GetService<platform::PreferenceStore>().HasKey(KeyX());
}

Vector2 CharacterPositionSaverInMenu::LoadPos() const {
    const auto& store = world().GetService<platform::PreferenceStore>();
    const auto read = [&](const std::string& key) {
        return store.HasKey(key) ? store.GetFloat(key, std::numeric_limits<float>::quiet_NaN()) : 0.0f;
    };
    return {read(KeyX()), read(KeyY())};
}

void CharacterPositionSaverInMenu::SavePos() {
    auto& store = world().GetService<platform::PreferenceStore>();
    const platform::Vector3 at = transform().position();
    store.SetFloat(KeyX(), at.x);
    store.SetFloat(KeyY(), at.y);
}

void CharacterPositionSaverInMenu::MouseDrag_OnTouchUp(MouseDrag& /*mouseDrag*/,
                                                       const MouseDrag::Hits& /*hits*/) {
    SavePos();
}

void CharacterPositionSaverInMenu::OnEnable() {
    if (MouseDrag* drag = mouseDrag.Get())
        Subscribe(drag->OnTouchUp, this, &CharacterPositionSaverInMenu::MouseDrag_OnTouchUp);
}

void CharacterPositionSaverInMenu::OnStart() {
    if (!IsHasSavedPos()) return;
    const Vector2 saved = LoadPos();
    if (!std::isfinite(saved.x) || !std::isfinite(saved.y)) {
        world().log().Error("the map place saved for " + name() +
                            " is not a number; it stands where the map puts it");
        return;
    }
    const Vector2 at = KeepOnScreen(saved);
    transform().SetPosition({at.x, at.y, 0.0f});
    // Has to come after SetPosition, so that the drag's resting place is the restored one and not
    // the map's.
    if (MouseDrag* drag = mouseDrag.Get()) drag->StoreAgainDefaultPosition();
}

Vector2 CharacterPositionSaverInMenu::KeepOnScreen(Vector2 place) const {
    const platform::Camera* camera = world().mainCamera();
    if (camera == nullptr) return place;
    // The character's extent, from its collider (the area it is picked up by), relative to its place.
    Vector2 offset;
    Vector2 half;
    if (const auto* collider = GetComponent<platform::Collider2D>()) {
        const platform::Bounds b = collider->bounds();
        offset = b.center.xy() - transform().position().xy();
        half = b.extents.xy();
    }
    const Vector2 lo = camera->ViewportToWorldPoint({0, 0, 0}).xy();
    const Vector2 hi = camera->ViewportToWorldPoint({1, 1, 0}).xy();
    const Vector2 centre = place + offset;
    // The collider's centre is clamped, then the offset is taken off again. With an offset of 1, a
    // half height of 2 and a view from -5 to 5, a saved y of 4 gives centre 5, clamped to 3, so
    // the place is 2.
    return Vector2{ClampSpan(centre.x, half.x, lo.x, hi.x), ClampSpan(centre.y, half.y, lo.y, hi.y)} - offset;
}

}  // namespace game
