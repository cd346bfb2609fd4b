#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace platform {

// Names one engine thing that can die (a scene object, a component, a routine, a timed call): a
// slot in its world's handle pool and the generation the slot had when the thing was added. A
// freed slot gets a new generation, so an old handle never resolves to whatever takes the slot
// next. All zero is none.
struct HandleId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint32_t pool = 0;  // which live pool; the registry tells whether it still exists

    bool operator==(const HandleId&) const = default;
    explicit operator bool() const { return pool != 0; }
};

// What a handle can point at. The pool keeps a pointer to this base, so resolving a handle never
// needs to know the thing's own class.
class Handled {
  public:
    HandleId handle() const { return handle_; }

  protected:
    Handled() = default;
    ~Handled() = default;
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;

  private:
    friend class HandlePool;
    HandleId handle_;
};

// The slots behind a world's handles. A world owns one; handles find it again through a small
// registry of live pools, so a handle that outlives its world (a class-wide instance slot, say)
// reads as none instead of reaching freed memory.
class HandlePool {
  public:
    HandlePool();
    ~HandlePool();
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;

    // Gives the thing a handle; a thing that already has a live one keeps it.
    void Add(Handled& thing);
    // Ends the thing's handle: every copy of it reads as none from now on. Harmless twice, and
    // harmless once the pool itself is gone.
    static void Release(Handled& thing);

    // The thing a handle names, or none once it was released or its pool is gone.
    static Handled* Resolve(HandleId id) {
        const HandlePool* pool = registry_[id.pool & kRegistryMask];
        if (pool == nullptr || pool->id_ != id.pool || id.index >= pool->slots_.size()) return nullptr;
        const Slot& slot = pool->slots_[id.index];
        return slot.generation == id.generation ? slot.thing : nullptr;
    }

    std::size_t liveCount() const { return live_; }

  private:
    struct Slot {
        Handled* thing = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = kNoSlot;
    };
    static constexpr std::uint32_t kRegistryBits = 8;
    static constexpr std::uint32_t kRegistryMask = (1u << kRegistryBits) - 1;
    static constexpr std::uint32_t kNoSlot = ~0u;

    void Free(std::uint32_t index);

    // The pools of the worlds that exist now, by the low bits of their id; the high bits count how
    // often a registry place was taken, so an id is never handed out twice.
    static inline std::array<HandlePool*, kRegistryMask + 1> registry_{};
    static inline std::array<std::uint32_t, kRegistryMask + 1> registryUses_{};

    std::uint32_t id_ = 0;
    std::vector<Slot> slots_;
    std::uint32_t firstFree_ = kNoSlot;
    std::size_t live_ = 0;
};

namespace detail {
// Stops the program with a message naming the class, for `*` or `->` on a dead handle.
[[noreturn]] void UseOfDeadHandle(const std::type_info& type);
}  // namespace detail

}  // namespace platform
