#include "platform/core/Component.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {

template <>
const ComponentType& TypeOf<Component>() {
    static const ComponentType type([] {
        ComponentType::Setup s;
        s.name = "Component";
        s.exact = [](Component& c) -> void* { return &c; };
        return s;
    }());
    return type;
}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

World& Component::world() const {
    return owner_->world();
}

const std::string& Component::name() const {
    return owner_->name();
}

std::string ToString(const Component& component) {
    return component.name() + " (" + std::string(component.type().name()) + ")";
}

}  // namespace platform
