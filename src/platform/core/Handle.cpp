/*
 * Hands out the slots and pool ids that a HandleId is checked against. Add writes slot index,
 * generation and pool id into the thing, Resolve compares them with the current state, and Release
 * changes the generation so that old copies stop matching. Freed slots form a list linked through
 * nextFree, with firstFree_ as its head.
 */
#include "platform/core/Handle.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/TypeName.h"

namespace platform {

HandlePool::HandlePool() {
    for (std::uint32_t place = 0; place <= kRegistryMask; ++place) {
        if (registry_[place] != nullptr) continue;
        registry_[place] = this;
        // The first pool at place 3 gets id (1 << 8) | 3 = 259 and the next one there 515, so a
        // handle from the first still finds the place but fails the id comparison.
        id_ = (++registryUses_[place] << kRegistryBits) | place;
        return;
    }
    std::fprintf(stderr, "more than %u worlds at once; destroy one before making another\n",
                 kRegistryMask + 1);
    std::abort();
}

HandlePool::~HandlePool() {
    registry_[id_ & kRegistryMask] = nullptr;
}

void HandlePool::Add(Handled& thing) {
    if (Resolve(thing.handle_) == &thing) return;
    std::uint32_t index = firstFree_;
    if (index == kNoSlot) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        firstFree_ = slots_[index].nextFree;
    }
    Slot& slot = slots_[index];
    slot.thing = &thing;
    slot.nextFree = kNoSlot;
    thing.handle_ = {index, slot.generation, id_};
    ++live_;
}

void HandlePool::Release(Handled& thing) {
    const HandleId id = thing.handle_;
    thing.handle_ = {};
    // The all-zero handle lands on place 0 and fails the id comparison there, since use counts
    // start at 1.
    HandlePool* pool = registry_[id.pool & kRegistryMask];
    if (pool == nullptr || pool->id_ != id.pool || id.index >= pool->slots_.size()) return;
    if (pool->slots_[id.index].generation != id.generation) return;
    pool->Free(id.index);
}

void HandlePool::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    slot.thing = nullptr;
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // zero stays for none
    slot.nextFree = firstFree_;
    firstFree_ = index;
    --live_;
}

namespace detail {

void UseOfDeadHandle(const std::type_info& type) {
    const std::string name = ShortTypeName(type);
    std::fprintf(stderr,
                 "use of a dead handle to %s: its target was destroyed or never set; test it first "
                 "(if (ref) or ref.IsValid())\n",
                 name.c_str());
    std::abort();
}

}  // namespace detail
}  // namespace platform
