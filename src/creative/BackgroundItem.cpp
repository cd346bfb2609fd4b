/*
 * Draws drift points and speeds from the scene's own random source, each coordinate independently.
 */
#include "creative/BackgroundItem.h"

#include <algorithm>

#include "platform/core/World.h"

namespace game {
namespace {

// Sorts the bounds first, so Between(5, -5) draws from -5 to 5; equal bounds leave a single value.
float Between(platform::Random& random, float a, float b) {
    const auto [low, high] = std::minmax(a, b);
    return random.Range(low, high);
}

}  // namespace

platform::Vector2 BackgroundItem::GetRandomPos() const {
    platform::Random& random = world().random();
    const float x = Between(random, maxLeft, maxRight);
    const float y = Between(random, maxBottom, maxTop);
    return {x, y};
}

float BackgroundItem::GetRandomSpeed() const {
    return Between(world().random(), minSpeed, maxSpeed);
}

}  // namespace game
