#pragma once

#include <array>

#include "platform/core/World.h"

namespace game {

// How long the parental gate stays shut after wrong keys, kept for the whole run beside the
// scenes, so that closing the gate or going to another scene does not open it sooner. Each wrong
// key in a row shuts it for longer (kLockSeconds, the last one again after that); passing the gate
// starts the count again. Times are the world's game time.
class GateLockout final : public platform::WorldService {
  public:
    static constexpr std::array<float, 6> kLockSeconds{10.0f, 30.0f, 60.0f, 120.0f, 300.0f, 600.0f};

    // The world's lockout, made at its first use.
    static GateLockout& Of(platform::World& world);

    explicit GateLockout(platform::World& world) : world_(world) {}

    // A wrong key: the gate shuts for the next time of the table.
    void Wrong();
    void Passed() { wrongInARow_ = 0; }
    bool locked() const { return secondsLeft() > 0.0; }
    double secondsLeft() const;
    int wrongInARow() const { return wrongInARow_; }

  private:
    platform::World& world_;
    int wrongInARow_ = 0;
    double until_ = 0.0;
};

}  // namespace game
