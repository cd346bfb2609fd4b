#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace platform {

class HookBinding;

// A place where the engine runs one module's code at a fixed moment: a named step of the frame,
// or a shutdown hook. A module fills it and keeps the binding it gets back; when the binding goes
// (with the module), the hook is empty again. Filling a filled hook takes it over.
class Hook final : public Handled {
  public:
    explicit Hook(std::string name) : name_(std::move(name)) {}
    ~Hook() { HandlePool::Release(*this); }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    const std::string& name() const { return name_; }
    bool filled() const { return static_cast<bool>(run_); }
    void Run() const {
        if (run_) run_();
    }
    [[nodiscard]] HookBinding Fill(std::function<void()> run);

  private:
    friend class HookBinding;
    std::string name_;
    std::function<void()> run_;
    std::uint32_t fills_ = 0;
};

// Keeps a hook filled while it lives. Move-only; harmless once the world that owns the hook is gone.
class HookBinding {
  public:
    HookBinding() = default;
    HookBinding(HookBinding&& o) noexcept : hook_(o.hook_), fill_(o.fill_) { o.hook_.Reset(); }
    HookBinding& operator=(HookBinding&& o) noexcept {
        if (this != &o) {
            Reset();
            hook_ = o.hook_;
            fill_ = o.fill_;
            o.hook_.Reset();
        }
        return *this;
    }
    HookBinding(const HookBinding&) = delete;
    HookBinding& operator=(const HookBinding&) = delete;
    ~HookBinding() { Reset(); }

    // Empties the hook, unless another module has taken it over since.
    void Reset() {
        if (Hook* h = hook_.Get(); h != nullptr && h->fills_ == fill_) h->run_ = nullptr;
        hook_.Reset();
    }
    bool active() const {
        const Hook* h = hook_.Get();
        return h != nullptr && h->fills_ == fill_;
    }

  private:
    friend class Hook;
    HookBinding(Hook& hook, std::uint32_t fill) : hook_(&hook), fill_(fill) {}
    Ref<Hook> hook_;
    std::uint32_t fill_ = 0;
};

inline HookBinding Hook::Fill(std::function<void()> run) {
    run_ = std::move(run);
    return HookBinding(*this, ++fills_);
}

}  // namespace platform
