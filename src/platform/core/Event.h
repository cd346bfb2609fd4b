#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// Who a handler is, so that it can be removed again: the owner and the member function, or the
// free function.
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

class Subscription;

namespace detail {

struct HandlerEntryBase {
    virtual ~HandlerEntryBase() = default;
    HandlerKey key;
    bool hasKey = false;
    bool removed = false;
    std::shared_ptr<const ObjectAnchor> ownerAlive;  // set when the owner is an engine object
};

class EventCoreBase {
  public:
    virtual ~EventCoreBase() = default;
    virtual void RemoveEntry(const HandlerEntryBase* entry) = 0;
};

}  // namespace detail

// Removes its handler when it goes out of scope: a component that keeps the token as a member
// can never be called after it is gone.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::weak_ptr<detail::HandlerEntryBase> entry)
        : core_(std::move(core)), entry_(std::move(entry)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            core_ = std::move(o.core_);
            entry_ = std::move(o.entry_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        auto core = core_.lock();
        auto entry = entry_.lock();
        if (core && entry) core->RemoveEntry(entry.get());
        core_.reset();
        entry_.reset();
    }
    bool active() const {
        auto e = entry_.lock();
        return e && !e->removed;
    }

  private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::weak_ptr<detail::HandlerEntryBase> entry_;
};

// A multicast list of handlers. Handlers run in the order they were added; adding one twice makes
// it run twice, and removing takes away the latest addition. Raising walks a snapshot, so a
// handler may add or remove handlers (itself included) while the event is being raised: removed
// ones that have not run yet are skipped, added ones run from the next raise.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T>
    void Add(T* owner, void (T::*fn)(Args...)) {
        auto e = MakeEntry([owner, fn](Args... args) { (owner->*fn)(std::forward<Args>(args)...); });
        e->key = HandlerKey::Of(owner, fn);
        e->hasKey = true;
        if constexpr (std::is_base_of_v<Object, T>)
            e->ownerAlive = static_cast<const Object*>(owner)->anchor();
        core_->entries.push_back(std::move(e));
    }
    template <class T>
    void Remove(T* owner, void (T::*fn)(Args...)) {
        core_->RemoveKey(HandlerKey::Of(owner, fn));
    }

    void Add(void (*fn)(Args...)) {
        auto e = MakeEntry([fn](Args... args) { fn(std::forward<Args>(args)...); });
        e->key = HandlerKey::Of(nullptr, fn);
        e->hasKey = true;
        core_->entries.push_back(std::move(e));
    }
    void Remove(void (*fn)(Args...)) { core_->RemoveKey(HandlerKey::Of(nullptr, fn)); }

    // Adds a handler that stays until the returned token is dropped or reset.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto e = MakeEntry(std::move(handler));
        std::weak_ptr<detail::HandlerEntryBase> weak = e;
        core_->entries.push_back(std::move(e));
        return Subscription(core_, std::move(weak));
    }

    void Raise(Args... args) const {
        if (core_->entries.empty()) return;
        const auto snapshot = core_->entries;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (e->ownerAlive && !e->ownerAlive->alive) continue;
            e->call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasSubscribers() const { return !core_->entries.empty(); }
    std::size_t subscriberCount() const { return core_->entries.size(); }
    void Clear() {
        for (auto& e : core_->entries)
            e->removed = true;
        core_->entries.clear();
    }

  private:
    struct Entry final : detail::HandlerEntryBase {
        Handler call;
    };
    struct Core final : detail::EventCoreBase {
        std::vector<std::shared_ptr<Entry>> entries;

        void RemoveEntry(const detail::HandlerEntryBase* entry) override {
            auto it =
                std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == entry; });
            if (it == entries.end()) return;
            (*it)->removed = true;
            entries.erase(it);
        }
        void RemoveKey(const HandlerKey& key) {
            for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
                if ((*it)->hasKey && (*it)->key == key) {
                    (*it)->removed = true;
                    entries.erase(std::next(it).base());
                    return;
                }
            }
        }
    };

    static std::shared_ptr<Entry> MakeEntry(Handler h) {
        auto e = std::make_shared<Entry>();
        e->call = std::move(h);
        return e;
    }

    std::shared_ptr<Core> core_;
};

}  // namespace platform
