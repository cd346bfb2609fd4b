#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Handle.h"

namespace platform {

// A weak handle to a scene object, component, routine or timed call: an index and a generation
// into its world's handle pool, nothing more. It reads as none once its target is destroyed, which
// is how every reference between objects is held: a handle never keeps its target alive, copying
// one costs nothing, and asking `if (ref)` never touches the target. `*` and `->` on a dead handle
// stop a debug build with the class's name.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a none handle converts from nullptr
    Ref(T* target) {        // NOLINT: handles are taken from plain pointers freely
        if (target != nullptr) id_ = static_cast<const Handled*>(target)->handle();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT: a handle to a derived class is a handle to its base
        : id_(other.id_) {}

    T* Get() const {
        static_assert(std::is_base_of_v<Handled, T>, "Ref<T> needs a T that the engine gives handles to");
        return static_cast<T*>(HandlePool::Resolve(id_));
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }
    void Reset() { id_ = {}; }
    HandleId id() const { return id_; }

    // A handle to the same target as a more derived class, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Handles compare by what they point at now: all handles to destroyed objects equal none.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(o.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

  private:
    template <class U>
    friend class Ref;

    T* Checked() const {
        T* target = Get();
#ifndef NDEBUG
        if (target == nullptr) detail::UseOfDeadHandle(typeid(T));
#endif
        return target;
    }

    HandleId id_;
};

}  // namespace platform
