#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// Who a timed call is: the owner and the member function.
struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> fn{};

    template <class F>
    static HandlerKey Of(const void* owner, F f) {
        static_assert(sizeof(F) <= 16, "function pointer too large for a handler key");
        HandlerKey k;
        k.owner = owner;
        std::memcpy(k.fn.data(), &f, sizeof(F));
        return k;
    }
    bool operator==(const HandlerKey&) const = default;
};

class Behaviour;
class Time;

// Calls of a behaviour's member functions after a delay, once or repeatedly, in game time.
class TimedCalls {
  public:
    explicit TimedCalls(const Time& time) : time_(time) {}
    TimedCalls(const TimedCalls&) = delete;
    TimedCalls& operator=(const TimedCalls&) = delete;

    // A period below zero calls once; zero calls every frame.
    void Schedule(const Behaviour& owner, const HandlerKey& key, std::function<void()> fn, float delay,
                  float period);
    void Cancel(const Behaviour& owner, const HandlerKey& key);
    void CancelAll(const Behaviour& owner);
    bool IsScheduled(const Behaviour& owner, const HandlerKey* key) const;

    // Runs every call that is due, earliest first; a repeating call runs once for each period that
    // has passed.
    void RunDue();

    std::size_t count() const { return calls_.size(); }

  private:
    struct Call {
        const Behaviour* owner;
        std::shared_ptr<const ObjectAnchor> ownerAlive;
        HandlerKey key;
        std::function<void()> fn;
        double due;
        double period;
        std::uint64_t order;
        bool cancelled = false;
    };

    const Time& time_;
    std::vector<std::shared_ptr<Call>> calls_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
