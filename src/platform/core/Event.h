#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

namespace detail {

struct HandlerEntryBase {
    virtual ~HandlerEntryBase() = default;
    bool removed = false;
};

class EventCoreBase {
  public:
    virtual ~EventCoreBase() = default;
    virtual void RemoveEntry(const HandlerEntryBase* entry) = 0;
};

}  // namespace detail

// Removes its handler when it goes out of scope. Components rarely hold one themselves: their
// Subscribe keeps the token in a set that the engine clears when they are disabled or destroyed.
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
    // Whether the handler is still on its event (false once removed, or once the event is gone).
    bool active() const {
        auto e = entry_.lock();
        return e && !e->removed && !core_.expired();
    }

  private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::weak_ptr<detail::HandlerEntryBase> entry_;
};

// A multicast list of handlers. Handlers run in the order they were added; adding one twice makes
// it run twice, and removing takes away the latest addition. Raising walks a snapshot, so a
// handler may add or remove handlers (itself included) while the event is being raised: removed
// ones that have not run yet are skipped, added ones run from the next raise. A handler whose
// owner is an engine object is skipped once the owner is destroyed.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds and removes a handler by its identity: the owner and the member function, or the free
    // function.
    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Add(T* owner, void (U::*fn)(Args...)) { core_->entries.push_back(MakeMember(owner, fn)); }
    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Remove(T* owner, void (U::*fn)(Args...)) {
        core_->RemoveLatest(static_cast<const void*>(owner), fn);
    }
    void Add(void (*fn)(Args...)) { core_->entries.push_back(std::make_shared<FreeEntry>(fn)); }
    void Remove(void (*fn)(Args...)) { core_->RemoveLatest(nullptr, fn); }

    // Adds a handler that stays until the returned token is dropped or reset.
    template <class T, class U>
    requires std::is_base_of_v<U, T>
    [[nodiscard]] Subscription Subscribe(T* owner, void (U::*fn)(Args...)) {
        return Keep(MakeMember(owner, fn));
    }
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        return Keep(std::make_shared<FunctionEntry>(std::move(handler)));
    }

    void Raise(Args... args) const {
        if (core_->entries.empty()) return;
        const auto snapshot = core_->entries;
        for (const auto& e : snapshot) {
            if (!e->removed && e->OwnerAlive()) e->Call(args...);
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
    struct Entry : detail::HandlerEntryBase {
        virtual void Call(Args... args) = 0;
        virtual bool OwnerAlive() const { return true; }
        // Whether this entry is the handler with this identity; `fn` points at a function of type `fnType`.
        virtual bool Is(const void* /*owner*/, const void* /*fn*/, const std::type_info& /*fnType*/) const {
            return false;
        }
    };

    template <class T, class U>
    struct MemberEntry final : Entry {
        MemberEntry(T* o, void (U::*f)(Args...)) : owner(o), fn(f) {
            if constexpr (kOwnerIsObject) alive = static_cast<Object*>(o);
        }
        void Call(Args... args) override { (owner->*fn)(std::forward<Args>(args)...); }
        bool OwnerAlive() const override {
            if constexpr (kOwnerIsObject) {
                return alive.IsValid();
            } else {
                return true;
            }
        }
        bool Is(const void* o, const void* f, const std::type_info& type) const override {
            return o == static_cast<const void*>(owner) && type == typeid(fn) &&
                   *static_cast<const decltype(fn)*>(f) == fn;
        }
        static constexpr bool kOwnerIsObject = std::is_base_of_v<Object, T>;
        T* owner;
        void (U::*fn)(Args...);
        Ref<Object> alive;  // for an engine object: skipped once it is destroyed
    };

    struct FreeEntry final : Entry {
        explicit FreeEntry(void (*f)(Args...)) : fn(f) {}
        void Call(Args... args) override { fn(std::forward<Args>(args)...); }
        bool Is(const void* o, const void* f, const std::type_info& type) const override {
            return o == nullptr && type == typeid(fn) && *static_cast<const decltype(fn)*>(f) == fn;
        }
        void (*fn)(Args...);
    };

    struct FunctionEntry final : Entry {
        explicit FunctionEntry(Handler h) : call(std::move(h)) {}
        void Call(Args... args) override { call(std::forward<Args>(args)...); }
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
        template <class F>
        void RemoveLatest(const void* owner, F fn) {
            for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
                if ((*it)->Is(owner, &fn, typeid(F))) {
                    (*it)->removed = true;
                    entries.erase(std::next(it).base());
                    return;
                }
            }
        }
    };

    template <class T, class U>
    static std::shared_ptr<Entry> MakeMember(T* owner, void (U::*fn)(Args...)) {
        return std::make_shared<MemberEntry<T, U>>(owner, fn);
    }
    Subscription Keep(std::shared_ptr<Entry> e) {
        std::weak_ptr<detail::HandlerEntryBase> weak = e;
        core_->entries.push_back(std::move(e));
        return Subscription(core_, std::move(weak));
    }

    std::shared_ptr<Core> core_;
};

}  // namespace platform
