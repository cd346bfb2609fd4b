/*
 * Stores a lock as an end time on the game clock, so nothing has to count it down.
 */
#include "parents/GateLockout.h"

#include <algorithm>

namespace game {

GateLockout& GateLockout::Of(platform::World& world) {
    if (GateLockout* lockout = world.TryGetService<GateLockout>()) return *lockout;
    return world.AddService<GateLockout>(world);
}

void GateLockout::Wrong() {
    // The first wrong key reads index 0, 10 seconds; the seventh stays at index 5, 600 seconds.
    const auto step = static_cast<std::size_t>(std::min<int>(wrongInARow_, kLockSeconds.size() - 1));
    until_ = world_.time().time() + kLockSeconds[step];
    ++wrongInARow_;
}

double GateLockout::secondsLeft() const {
    return std::max(0.0, until_ - world_.time().time());
}

}  // namespace game
