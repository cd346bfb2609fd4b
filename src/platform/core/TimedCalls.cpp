#include "platform/core/TimedCalls.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
constexpr double kTimeSlack = 1e-6;
// A repeating call that keeps falling behind (a period far below the frame time) catches up at
// most this many times a frame.
constexpr int kMaxCatchUp = 1000;
}  // namespace

void TimedCalls::Schedule(const Behaviour& owner, const HandlerKey& key, std::function<void()> fn,
                          float delay, float period) {
    auto call = std::make_shared<Call>();
    call->owner = &owner;
    call->ownerAlive = owner.anchor();
    call->key = key;
    call->fn = std::move(fn);
    call->due = time_.time() + std::max(0.0f, delay);
    call->period = period;
    call->order = nextOrder_++;
    calls_.push_back(std::move(call));
}

void TimedCalls::Cancel(const Behaviour& owner, const HandlerKey& key) {
    for (auto& c : calls_) {
        if (c->owner == &owner && c->key == key) c->cancelled = true;
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

void TimedCalls::CancelAll(const Behaviour& owner) {
    for (auto& c : calls_) {
        if (c->owner == &owner) c->cancelled = true;
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

bool TimedCalls::IsScheduled(const Behaviour& owner, const HandlerKey* key) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
        return !c->cancelled && c->owner == &owner && c->ownerAlive->alive &&
               (key == nullptr || c->key == *key);
    });
}

void TimedCalls::RunDue() {
    const double now = time_.time() + kTimeSlack;
    // Calls scheduled by the calls run here wait for the next frame.
    const std::uint64_t firstNew = nextOrder_;
    for (int guard = 0; guard < kMaxCatchUp * 16; ++guard) {
        std::shared_ptr<Call> next;
        for (const auto& c : calls_) {
            if (c->cancelled || c->order >= firstNew || c->due > now) continue;
            if (!next || c->due < next->due || (c->due == next->due && c->order < next->order)) next = c;
        }
        if (!next) break;
        if (!next->ownerAlive->alive) {
            next->cancelled = true;
            continue;
        }
        if (next->period < 0.0) {
            next->cancelled = true;
        } else if (next->period == 0.0) {
            next->due = time_.time() + 2 * kTimeSlack;  // every frame
        } else {
            next->due += next->period;
            next->due = std::max(next->due, time_.time() - next->period * kMaxCatchUp);
        }
        next->fn();
    }
    std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

}  // namespace platform
