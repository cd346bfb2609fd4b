#pragma once

#include <cstdint>
#include <random>

#include "platform/core/Input.h"
#include "platform/math/Vector2.h"

namespace platform {
class World;
}

namespace soak {

// Random input as a small child at the screen gives it: presses, moves, drags and taps of the
// pointer, a second finger that comes and goes, and keys, queued into a world frame by frame. The
// same seed gives the same input on every run.
class Monkey {
  public:
    Monkey(platform::World& world, std::uint64_t seed);

    // Queues the input of one frame.
    void Frame();

  private:
    platform::Vector2 AnyPoint();
    platform::Vector2 Near(platform::Vector2 from);
    void Pointer();
    void SecondFinger();
    void Keys();
    bool Chance(double p);

    platform::World& world_;
    std::mt19937_64 random_;
    bool pressed_ = false;
    platform::Vector2 at_;
    // A drag in progress: where it goes and in how many more frames it gets there.
    platform::Vector2 dragTo_;
    int dragFrames_ = 0;
    bool fingerDown_ = false;
    platform::Vector2 finger_;
    // A key held over into the next frame.
    platform::Key held_ = platform::Key::None;
};

}  // namespace soak
