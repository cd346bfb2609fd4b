#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

// A weak handle to a scene object or component. It reads as none once its target is destroyed,
// which is how every reference between objects is held: a handle never keeps its target alive
// and never dangles.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a none handle converts from nullptr
    Ref(T* target) {        // NOLINT: handles are taken from plain pointers freely
        if (target != nullptr) {
            ptr_ = target;
            anchor_ = static_cast<const Object*>(target)->anchor();
        }
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(
        const Ref<U>& other)  // NOLINT: a handle to a derived class is a handle to its base
        : ptr_(other.ptr_), anchor_(other.anchor_) {}

    T* Get() const { return anchor_ && anchor_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsValid() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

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

    T* ptr_ = nullptr;
    std::shared_ptr<const ObjectAnchor> anchor_;
};

}  // namespace platform
