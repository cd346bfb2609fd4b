/*
 * Maps class names to type descriptions, starting with the two built-in classes.
 */
#include "platform/core/ComponentRegistry.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Transform.h"

namespace platform {

ComponentRegistry::ComponentRegistry() {
    Register<Transform>();
    Register<Camera>();
}

void ComponentRegistry::Add(const ComponentType& type) {
    // A second type with the same name replaces the first. Only the address is kept, so the
    // description must outlive the registry.
    byName_[std::string(type.name())] = &type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it != byName_.end() ? it->second : nullptr;
}

std::vector<const ComponentType*> ComponentRegistry::types() const {
    std::vector<const ComponentType*> out;
    // The map is ordered, so the types come out sorted by name.
    for (const auto& [name, type] : byName_)
        out.push_back(type);
    return out;
}

}  // namespace platform
